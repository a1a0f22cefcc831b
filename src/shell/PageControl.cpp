/*
 * Turns pages by one step from buttons or swipes, all through Turn. The button subscriptions last
 * from Started on, while the swipe ones are dropped on deactivation so that a hidden panel does
 * not react. A swipe to the right goes back a page.
 */
#include "shell/PageControl.h"

#include <algorithm>

#include "engine/ui/UiButton.h"
#include "shell/Slide.h"

namespace knoll {

int TurnedPage(int index, int step, int pageCount) {
  // With no pages the upper bound becomes 0, not -1, as clamp needs ordered bounds. On the last of
  // three pages, 2 + 1 is held at 2.
  return std::clamp(index + step, 0, std::max(0, pageCount - 1));
}

void PageControl::Started() {
  if (lastButton) onLast_ = lastButton->onClick.Subscribe([this] { Last(); });
  if (nextButton) onNext_ = nextButton->onClick.Subscribe([this] { Next(); });
}

void PageControl::Activated() {
  onRight_ = SlideStatics().SlideToRight.Subscribe([this] { Last(); });
  onLeft_ = SlideStatics().SlideToLeft.Subscribe([this] { Next(); });
}

void PageControl::Deactivated() {
  onRight_.Reset();
  onLeft_.Reset();
}

void PageControl::Next() {
  Turn(1);
}

void PageControl::Last() {
  Turn(-1);
}

void PageControl::Turn(int step) {
  if (stop_turnPage || pages.empty()) return;
  index = TurnedPage(index, step, static_cast<int>(pages.size()));
  // Needs the new index, from which it decides which button to hide at either end; it also hides
  // every page before the current one is shown.
  CloseAll();
  if (pages[index]) pages[index]->SetActive(true);
}

void PageControl::CloseAll() {
  if (lastButton && nextButton) {
    nextButton->object().SetActive(index != static_cast<int>(pages.size()) - 1);
    lastButton->object().SetActive(index != 0);
  }
  for (const Ref<Object>& page : pages)
    if (page) page->SetActive(false);
}

}  // namespace knoll
