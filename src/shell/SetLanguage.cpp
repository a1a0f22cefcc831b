/*
 * Hands the button's language to Localizasion on a click; a button left at none does nothing, so
 * it cannot unset the choice.
 */
#include "shell/SetLanguage.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "shell/Localizasion.h"

namespace knoll {

void SetLanguage::Started() {
  if (UiButton* button = object().Get<UiButton>())
    click_ = button->onClick.Subscribe([this] { SetMyLangue(); });
}

void SetLanguage::SetMyLangue() {
  if (my_langue != Language::none) Localizasion::SetMyLangue(my_langue);
}

}  // namespace knoll
