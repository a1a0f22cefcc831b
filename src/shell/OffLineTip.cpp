/*
 * Shows or hides the sign by EntreScene::WrongTime, looking up its image and child object on the
 * first Show. Check does one pass, and Recheck repeats it on a timer.
 */
#include "shell/OffLineTip.h"

#include "engine/ui/UiImage.h"
#include "shell/EntreScene.h"
#include "shell/Held.h"

namespace knoll {
void OffLineTip::Show() {
  if (!found_) {
    image = object().Get<UiImage>();
    tip = object().FindChild("Image");
    found_ = true;
  }
  Check();
  // coro keeps a repeated Show from starting a second round.
  if (!coro && EntreScene::WrongTime()) StartRoutine(Recheck());
}

void OffLineTip::Check() {
  const bool wrong = EntreScene::WrongTime();
  if (image) image->SetEnabled(wrong);
  if (tip) tip->SetActive(wrong);
  if (!wrong) return;
  if (EntreScene* entre = EntreStatics().instance.get()) entre->ManualCheckTime();
}

Routine OffLineTip::Recheck() {
  const FlagHold running(*this, coro);
  for (int i = 0; i < kChecks; ++i) {
    co_await RealSeconds(kEvery);
    Check();
    // Check has just set this flag from WrongTime; without an image, all the rounds run.
    if (image && !image->IsEnabled()) break;
  }
}

}  // namespace knoll
