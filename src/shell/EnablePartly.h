#pragma once

#include <vector>

#include "engine/Component.h"
#include "shell/Language.h"

namespace knoll {

/// Whether an object kept for some languages stays shown: with `foreignEnable`, outside the China edition
/// only; otherwise in the listed languages, and before any language is chosen when the list is not empty.
bool EnablePartlyKeeps(const std::vector<Language>& enabledLangue, bool foreignEnable, bool china,
                       Language langue);

/// Hides its object when it starts in a language it is not meant for.
class EnablePartly : public Component {
 public:
  std::vector<Language> enabledLangue{Language::cn, Language::cnt};
  bool foreignEnable = false;

  void Started() override;
};

}  // namespace knoll
