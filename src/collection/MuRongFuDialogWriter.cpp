/*
 * Fits the typewriter to the merchant: new pages show the panel, a quick second press completes
 * the page, and the end of a line looks at his state to decide whether the text stays and what
 * shows next. A return gift that is due is announced last.
 */
#include "collection/MuRongFuDialogWriter.h"

#include "collection/ChangeGiftWithMrfState.h"
#include "collection/MRFsay.h"
#include "engine/input/InputSystem.h"

namespace knoll {

void MuRongFuDialogWriter::SetUp() {
  TypewriterEffect::SetUp();
  clearWhenFinish = false;
  pageIndexBegin = 0;
}

void MuRongFuDialogWriter::GetPages(std::vector<std::string> p) {
  TypewriterEffect::GetPages(std::move(p));
  if (Panel()) Panel()->SetActive(true);
}

void MuRongFuDialogWriter::Update() {
  TypewriterEffect::Update();
  if (!Tapped() || !Panel() || !Panel()->ActiveInHierarchy()) return;
  const double now = world().Time().game;
  // lastTime starts at -1, so the first press is never a double; presses at 10.0 and 10.2 are,
  // being 0.2 apart.
  if (lastTime >= 0 && now - lastTime < kDoubleTap) FinishCurrentPage();
  lastTime = now;
}

void MuRongFuDialogWriter::End() {
  using State = MRFsay::State;
  const State state = mrfsay ? mrfsay->stateNow : State::justsay;
  switch (state) {
    case State::firstCome:
    case State::secondeCome:
      clearWhenFinish = false;
      break;
    case State::bye:
      if (mrfsay) mrfsay->object().SetActive(false);
      clearWhenFinish = true;
      break;
    case State::buyOrLottery:
      if (helloPanel) helloPanel->SetActive(true);
      clearWhenFinish = false;
      break;
    default:
      clearWhenFinish = true;
      break;
  }
  TypewriterEffect::End();
  if (GiftStatics().gift_inResturn) {
    // The flag drops before the event is raised, so a handler that ends another line cannot
    // announce the same gift twice.
    GiftStatics().gift_inResturn = false;
    ReturnGiftNow();
  }
}

void MuRongFuDialogWriter::ReturnGiftNow() {
  DialogWriterStatics().ReturnGift.Raise();
}

}  // namespace knoll
