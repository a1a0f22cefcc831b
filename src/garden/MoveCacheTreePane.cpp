/*
 * Moves the pane with the pointer and pairs each opened menu with one close. DragBegan sets the
 * flag and opens the menu, Dragged moves the pane only while the flag is set, and EndDrag clears
 * it and closes the menu. Hiding the pane also returns it to the position kept at creation.
 */
#include "garden/MoveCacheTreePane.h"

#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "garden/GardenState.h"

namespace knoll {

void MoveCacheTreePane::Created() {
  if (UiRect* rect = object().Get<UiRect>()) origin_ = rect->anchoredPosition;
}

void MoveCacheTreePane::EnableStep() {
  SeedPanelStatics().cacheTreePanel_on = true;
}

void MoveCacheTreePane::DisableStep() {
  // A drag cut short by hiding the pane still gives back its open menu.
  EndDrag();
  if (UiRect* rect = object().Get<UiRect>()) rect->anchoredPosition = origin_;
  SeedPanelStatics().cacheTreePanel_on = false;
}

void MoveCacheTreePane::DragBegan(const PointerEvent& /*event*/) {
  if (!Canvas::Of(object()) || dragging_) return;
  dragging_ = true;
  OpenOneMenu();
}

void MoveCacheTreePane::Dragged(const PointerEvent& event) {
  const Canvas* canvas = Canvas::Of(object());
  UiRect* rect = object().Get<UiRect>();
  if (!dragging_ || !canvas || !rect) return;
  rect->anchoredPosition += canvas->FromScreen(event.delta);
}

void MoveCacheTreePane::DragEnded(const PointerEvent& /*event*/) {
  EndDrag();
}

void MoveCacheTreePane::EndDrag() {
  // A release after DisableStep finds the flag cleared, so the menu is not closed twice.
  if (!dragging_) return;
  dragging_ = false;
  CloseOneMenu();
}

}  // namespace knoll
