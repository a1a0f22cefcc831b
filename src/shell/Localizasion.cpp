/*
 * Settles the run's language and the server path part that follows from it. The first instance
 * publishes itself in the shared state, and the picker's choice arrives later through SetMyLangue.
 * ApplyEdition has to run before Created, which reads the China flag.
 */
#include "shell/Localizasion.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "shell/TempSave.h"

namespace knoll {
namespace {
constexpr const char* kLanguageKey = "langue";
}

std::string ServerLanguagePart(Language language) {
  if (language == Language::cn || language == Language::none) return "";
  return std::string("/") + LanguageName(language);
}

void Localizasion::Created() {
  LocalizasionState& state = LocalizasionStatics();
  // A second instance removes itself before it can change the language already chosen.
  if (state.instance) {
    world().Destroy(*this);
    return;
  }
  state.instance = this;
  if (state.china) {
    state.langue = Language::cn;
    return;
  }
  const int saved = TempSave::GetInt(kLanguageKey, static_cast<int>(Language::none));
  // Only 0 to 3 are accepted as saved languages; -1, 4 or a stray number becomes none and brings
  // up the picker.
  state.langue = saved >= 0 && saved < static_cast<int>(Language::maxIndex) ? static_cast<Language>(saved)
                                                                            : Language::none;
  if (state.langue == Language::none) {
    if (setLanguage) setLanguage->SetActive(true);
    return;
  }
  LocalServer();
}

void Localizasion::SetMyLangue(Language langague) {
  LocalizasionState& state = LocalizasionStatics();
  state.langue = langague;
  TempSave::SetInt(kLanguageKey, static_cast<int>(langague));
  LocalServer();
  // Choosing cn leaves the flag as it is, so it never turns the China edition back on.
  if (langague != Language::cn) state.china = false;
}

void Localizasion::LocalServer() {
  LocalizasionState& state = LocalizasionStatics();
  state.message_local = ServerLanguagePart(state.langue);
}

void Localizasion::ApplyEdition(LaunchOptions::Edition edition) {
  if (edition == LaunchOptions::Edition::international) LocalizasionStatics().china = false;
}

}  // namespace knoll
