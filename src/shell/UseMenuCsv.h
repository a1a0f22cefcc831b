#pragma once

#include <optional>
#include <string>

#include "engine/Component.h"
#include "shell/Language.h"

namespace knoll {

/// The menu key whose text replaces a scene's own, or none: the scene's own Simplified Chinese text stays
/// unless `useWhenCn`, and nothing replaces it before a language is chosen or without a key.
std::optional<std::string> MenuKeyToShow(const std::string& my_id, bool useWhenCn, Language langue);

/// Sets its object's text to a menu text in the current language.
class UseMenuCsv : public Component {
 public:
  std::string my_id;
  /// Set the text when the component starts; otherwise when it is created.
  bool startSet = true;
  bool useWhenCn = false;

  void Created() override;
  void Started() override;

 private:
  void SetText();
};

}  // namespace knoll
