#include "shell/ClickTip.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "shell/HillLinks.h"
#include "shell/LocalizasionState.h"

namespace knoll {

void ClickTip::Started() {
  const Language language = Statics<LocalizasionState>().langue;
  const bool chinese = language == Language::cn || language == Language::cnt;
  if (menuCsvId.empty() || (chinese && !showChinese)) return;
  if (auto* button = object().Get<UiButton>()) onClick_ = button->onClick.Subscribe([this] { ShowTip(); });
}

void ClickTip::ShowTip() {
  ShowToast(MenuText(menuCsvId));
}

}  // namespace knoll
