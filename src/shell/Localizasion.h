#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "shell/Language.h"
#include "shell/LaunchOptions.h"
#include "shell/LocalizasionState.h"

namespace knoll {

class Object;

/// Chooses the language when the start scene loads: Simplified Chinese in the China edition, otherwise the
/// saved choice, or the language picker when there is none.
class Localizasion : public Component {
 public:
  /// The language picker, shown when no language was chosen yet (scene data).
  Ref<Object> setLanguage;

  void Created() override;

  static void SetMyLangue(Language langague);
  static void LocalServer();
  /// The international edition starts without the China flag, so that the picker appears.
  static void ApplyEdition(LaunchOptions::Edition edition);
};

/// The server path part of a language: "" for Simplified Chinese and for none.
std::string ServerLanguagePart(Language language);

}  // namespace knoll
