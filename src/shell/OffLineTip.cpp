#include "shell/OffLineTip.h"

#include "engine/ui/UiImage.h"
#include "shell/HeldFlag.h"
#include "shell/HillLinks.h"

namespace knoll {
void OffLineTip::Show() {
  if (!found_) {
    image = object().Get<UiImage>();
    tip = object().FindChild("Image");
    found_ = true;
  }
  Check();
  if (!coro && TimeIsWrong()) StartRoutine(Recheck());
}

void OffLineTip::Check() {
  const bool wrong = TimeIsWrong();
  if (image) image->SetEnabled(wrong);
  if (tip) tip->SetActive(wrong);
  if (wrong) AskForClockCheck();
}

Routine OffLineTip::Recheck() {
  const HeldFlag running(*this, coro);
  for (int i = 0; i < kChecks; ++i) {
    co_await RealSeconds(kEvery);
    Check();
    if (image && !image->IsEnabled()) break;
  }
}

}  // namespace knoll
