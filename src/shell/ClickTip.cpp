/*
 * Decides once, at start, whether clicks on its object's button show the tip.
 */
#include "shell/ClickTip.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "shell/LocalizasionState.h"
#include "shell/Tip_Disposable.h"

namespace knoll {

void ClickTip::Started() {
  const Language language = Statics<LocalizasionState>().langue;
  const bool chinese = language == Language::cn || language == Language::cnt;
  // With no id there is nothing to show. The language is read only here, so a later change of
  // language neither adds nor removes the subscription.
  if (menuCsvId.empty() || (chinese && !showChinese)) return;
  if (auto* button = object().Get<UiButton>()) onClick_ = button->onClick.Subscribe([this] { ShowTip(); });
}

void ClickTip::ShowTip() {
  Tip_Disposable::ShowMenucsv(menuCsvId);
}

}  // namespace knoll
