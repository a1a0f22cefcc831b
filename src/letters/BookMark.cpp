/*
 * Joins a tab's button to the pager, which it opens at myPage, and hides the tab after
 * subscribing.
 */
#include "letters/BookMark.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "letters/TurnPage.h"

namespace knoll {

void BookMark::Started() {
  if (!button) button = object().Get<UiButton>();
  if (button) click_ = button->onClick.Subscribe([this] { ToPage(); });
  object().SetActive(false);
}

void BookMark::ToPage() {
  if (turnPage) turnPage->ToPage(myPage);
}

}  // namespace knoll
