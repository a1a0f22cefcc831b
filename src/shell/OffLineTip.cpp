#include "shell/OffLineTip.h"

#include "engine/ui/UiImage.h"
#include "shell/HillLinks.h"

namespace knoll {
namespace {

/// Holds a flag set for as long as it lives, so that a routine ended by hiding its object releases it.
struct FlagHold {
  bool& flag;
  explicit FlagHold(bool& held) : flag(held) { flag = true; }
  ~FlagHold() { flag = false; }
  FlagHold(const FlagHold&) = delete;
  FlagHold& operator=(const FlagHold&) = delete;
};

}  // namespace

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
  const FlagHold running(coro);
  for (int i = 0; i < kChecks; ++i) {
    co_await RealSeconds(kEvery);
    Check();
    if (image && !image->IsEnabled()) break;
  }
}

}  // namespace knoll
