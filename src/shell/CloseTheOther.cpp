/*
 * Hides the listed panels on a click of its button and, when asked to, on a slide to either side.
 */
#include "shell/CloseTheOther.h"

#include "engine/ui/UiButton.h"
#include "shell/Slide.h"

namespace knoll {

void CloseTheOther::Started() {
  if (auto* button = object().Get<UiButton>()) onClick_ = button->onClick.Subscribe([this] { CloseThem(); });
}

void CloseTheOther::Activated() {
  if (!closeObjectsWhenSlide) return;
  onRight_ = SlideStatics().SlideToRight.Subscribe([this] { CloseThem(); });
  onLeft_ = SlideStatics().SlideToLeft.Subscribe([this] { CloseThem(); });
}

// The slide events are shared, so a hidden object would still close panels on a swipe if these
// were kept. The click subscription stays.
void CloseTheOther::Deactivated() {
  onRight_.Reset();
  onLeft_.Reset();
}

void CloseTheOther::CloseThem() {
  for (const Ref<Object>& panel : beCloseWhenClickThis)
    if (panel) panel->SetActive(false);
}

}  // namespace knoll
