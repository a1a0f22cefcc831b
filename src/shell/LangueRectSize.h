#pragma once

#include <vector>

#include <glm/vec2.hpp>

#include "engine/Component.h"
#include "shell/Language.h"

namespace knoll {

/// The size for this language among the listed ones, outside both Chinese variants; none when the lists
/// differ in length or the language is not listed.
const glm::vec2* SizeForLanguage(const std::vector<Language>& resizeLangue,
                                 const std::vector<glm::vec2>& resize, Language langue);

/// Gives its rectangle a size of its own in some languages.
class LangueRectSize : public Component {
 public:
  std::vector<Language> resizeLangue;
  std::vector<glm::vec2> resize;

  void Started() override;
};

}  // namespace knoll
