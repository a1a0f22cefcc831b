/*
 * Fills in the old-version notice when its one message arrives; other messages are reported as not
 * handled, and without a text component nothing is written.
 */
#include "shell/CannotBoardingTip.h"

#include "engine/Object.h"
#include "engine/ui/UiText.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {

bool CannotBoardingTip::Received(std::string_view message) {
  if (message != "NeedUpdate") return false;
  NeedUpdate();
  return true;
}

void CannotBoardingTip::NeedUpdate() {
  if (!text) text = object().Get<UiText>();
  if (text) text->SetText(ReadMenuCsv::GetContent("t-oldversion"));
}

}  // namespace knoll
