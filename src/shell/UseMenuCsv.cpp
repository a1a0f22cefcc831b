/*
 * Swaps the scene's text for a menu text once, at creation or at start depending on startSet.
 * MenuKeyToShow picks the key first; with no key or no UiText on the object, the scene's text
 * stays.
 */
#include "shell/UseMenuCsv.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {

std::optional<std::string> MenuKeyToShow(const std::string& my_id, bool useWhenCn, Language langue) {
  // Language::cnt passes this test, so it gets the menu text even without useWhenCn.
  if (!useWhenCn && (langue == Language::cn || langue == Language::none)) return std::nullopt;
  if (my_id.empty()) return std::nullopt;
  return my_id;
}

void UseMenuCsv::Created() {
  if (!startSet) SetText();
}

void UseMenuCsv::Started() {
  if (startSet) SetText();
}

void UseMenuCsv::SetText() {
  const auto key = MenuKeyToShow(my_id, useWhenCn, LocalizasionStatics().langue);
  UiText* text = object().Get<UiText>();
  if (key && text) text->SetText(ReadMenuCsv::GetContent(*key));
}

}  // namespace knoll
