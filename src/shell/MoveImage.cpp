/*
 * Shifts an interface rect by the pointer's movement. DragBegan calls OpenOneMenu and stops the
 * paired Pinch, and EndDrag undoes both, whether the drag ends by release or by DisableStep.
 * dragging_ ties the two together, so a drag that never began gives nothing back.
 */
#include "shell/MoveImage.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "garden/GardenState.h"
#include "shell/Pinch.h"

namespace knoll {
namespace {

// The song button of the seed panel stays pinned while the panel forbids sliding.
constexpr const char* kSongButton = "Button-song";

}  // namespace

void MoveImage::Created() {
  rect_ = object().Get<UiRect>();
  if (rect_) origin = rect_->anchoredPosition;
}

void MoveImage::DisableStep() {
  if (dragging_) EndDrag();
  if (rect_) rect_->anchoredPosition = origin;
}

void MoveImage::DragBegan(const PointerEvent& event) {
  // Without a canvas or a rect the drag does not begin, and the later drag events are then
  // ignored.
  if (!Canvas::Of(object()) || !rect_) return;
  OpenOneMenu();
  dragging_ = true;
  if (stopPinch) {
    // The pinch may be stopped already, so its flag is kept here for EndDrag to put back.
    stopPinchCondition = stopPinch->stopMe;
    stopPinch->stopMe = true;
  }
  Place(event);
}

void MoveImage::Dragged(const PointerEvent& event) {
  if (dragging_) Place(event);
}

void MoveImage::DragEnded(const PointerEvent& /*event*/) {
  if (dragging_) EndDrag();
}

void MoveImage::Place(const PointerEvent& event) {
  const Canvas* canvas = Canvas::Of(object());
  if (!canvas) return;
  rect_->anchoredPosition += canvas->FromScreen(event.delta);
}

void MoveImage::EndDrag() {
  dragging_ = false;
  CloseOneMenu();
  if (!stopPinch) return;
  if (object().Name() == kSongButton && SeedPanelStatics().stopSlide) return;
  stopPinch->stopMe = stopPinchCondition;
}

}  // namespace knoll
