/*
 * Grows the text box to fit its text and gives the pinch a matching vertical range. The components
 * are looked up at start or at the first update, whichever comes first, and the height found then
 * is the baseline for later texts.
 */
#include "shell/TextScrollController.h"

#include "engine/Object.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "shell/Pinch.h"

namespace knoll {

void TextScrollController::Started() {
  if (!pinch_) Take();
}

void TextScrollController::Take() {
  pinch_ = object().Get<Pinch>();
  contentText_ = object().Get<UiText>();
  rectTransform_ = object().Get<UiRect>();
  if (!pinch_ || !contentText_ || !rectTransform_) {
    // pinch_ doubles as the sign that all three components were found, so clearing it makes the
    // next update look again.
    pinch_ = nullptr;
    return;
  }
  originHeight = rectTransform_->size.y;
  pinch_->moveLeftRight = false;
  pinch_->zoom = false;
}

void TextScrollController::UpdateContentText(std::string_view newText) {
  if (!pinch_) Take();
  if (!pinch_) return;
  contentText_->SetText(newText);
  rectTransform_->size.y = originHeight;
  const float overflow = contentText_->PreferredHeight() - originHeight;
  if (overflow > 0) {
    // With a box of 300 and a preferred height of 420 the overflow is 120: the range runs from -60
    // to 60, the box becomes 420 high, and at scale 1 it is placed at y = -60.
    pinch_->up = overflow / 2;
    pinch_->down = -overflow / 2;
    rectTransform_->size.y = originHeight + overflow;
    rectTransform_->anchoredPosition = {rectTransform_->anchoredPosition.x,
                                        -overflow / 2 * object().LocalScale().x};
    needScroll = true;
  } else {
    pinch_->up = pinch_->down = 0;
    rectTransform_->anchoredPosition = {0, 0};
    needScroll = false;
  }
}

}  // namespace knoll
