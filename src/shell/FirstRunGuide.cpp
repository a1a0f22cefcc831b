/*
 * Shows one page at a time and moves on with each press of the button. An activation starts again
 * from the first page, and the last press releases the start-up.
 */
#include "shell/FirstRunGuide.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "shell/EntreScene.h"

namespace knoll {

void FirstRunGuide::Activated() {
  Show(0);
}

void FirstRunGuide::Started() {
  if (UiButton* button = next.get()) click_ = button->onClick.Subscribe([this] { Next(); });
}

void FirstRunGuide::Step() {
  const bool waiting = std::ranges::any_of(
      before, [](const Ref<Object>& window) { return window && window->ActiveInHierarchy(); });
  if (Object* shown = sheet.get()) shown->SetActive(!waiting);
}

void FirstRunGuide::Next() {
  // Adding one to the index avoids subtracting from an empty list's size: with no pages, 0 + 1 < 0
  // is false and the first press ends the guide.
  if (page_ + 1 < pages.size()) return Show(page_ + 1);
  // Clears `newPlayer`, for which EntreScene::LoadScene is waiting.
  if (EntreScene* entre = EntreStatics().instance.get()) entre->PlayerFinishGuid();
  object().SetActive(false);
}

void FirstRunGuide::Show(std::size_t page) {
  page_ = page;
  for (std::size_t i = 0; i < pages.size(); ++i)
    if (Object* p = pages[i].get()) p->SetActive(i == page_);
}

}  // namespace knoll
