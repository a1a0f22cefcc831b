#include "engine/ui/UiScrollView.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace knoll {
namespace {

/// Below this speed, in canvas pixels a second, a fling has stopped.
constexpr float kRestSpeed = 1;
/// How quickly the measured speed follows the finger: a share per second.
constexpr float kSpeedFollow = 10;

}  // namespace

void UiScrollView::Started() {
  if (viewport) viewport->clipsChildren = true;
  if (content) lastPosition_ = content->anchoredPosition;
}

glm::vec2 UiScrollView::CanvasPointer(glm::vec2 screen) const {
  const Canvas* canvas = Canvas::Of(object());
  return canvas ? canvas->FromScreen(screen) : screen;
}

glm::vec2 UiScrollView::Overshoot() const {
  if (!viewport || !content) return {0, 0};
  const UiFrame view = viewport->Frame();
  const UiFrame inner = content->FrameIn(view);
  // The content's corners in the viewport's own space.
  const glm::vec2 cLow = view.LocalPoint(inner.CanvasPoint(inner.low));
  const glm::vec2 cHigh = view.LocalPoint(inner.CanvasPoint(inner.high));
  const glm::vec2 vLow = view.low, vHigh = view.high;
  glm::vec2 shift{0, 0};
  // Horizontally the left edges meet when the content is narrower; vertically the top edges.
  if (cHigh.x - cLow.x <= vHigh.x - vLow.x || cLow.x > vLow.x)
    shift.x = vLow.x - cLow.x;
  else if (cHigh.x < vHigh.x)
    shift.x = vHigh.x - cHigh.x;
  if (cHigh.y - cLow.y <= vHigh.y - vLow.y || cHigh.y < vHigh.y)
    shift.y = vHigh.y - cHigh.y;
  else if (cLow.y > vLow.y)
    shift.y = vLow.y - cLow.y;
  return shift;
}

void UiScrollView::Hold() {
  const glm::vec2 shift = Overshoot() * Axes();
  content->anchoredPosition += shift;
  if (shift.x != 0) velocity_.x = 0;
  if (shift.y != 0) velocity_.y = 0;
}

void UiScrollView::ScrollBy(glm::vec2 distance) {
  if (!content) return;
  content->anchoredPosition += distance * Axes();
  Hold();
}

void UiScrollView::FitContentHeight(float height) {
  if (!viewport || !content) return;
  content->size.y = std::max(height, viewport->RectSize().y);
  Hold();
}

void UiScrollView::Reveal(float canvasTop, float canvasBottom) {
  if (!viewport || !content) return;
  const UiFrame view = viewport->Frame();
  const float viewTop = view.CanvasPoint(view.high).y, viewBottom = view.CanvasPoint(view.low).y;
  // A band above the view brings the content down to it; one below brings the content up.
  if (canvasTop > viewTop || canvasTop - canvasBottom > viewTop - viewBottom)
    ScrollBy({0, viewTop - canvasTop});
  else if (canvasBottom < viewBottom)
    ScrollBy({0, viewBottom - canvasBottom});
}

void UiScrollView::ToTop() {
  if (!content) return;
  velocity_ = {0, 0};
  ScrollBy({0, -1e9f});
}

void UiScrollView::DragBegan(const PointerEvent& event) {
  if (!content) return;
  dragging_ = true;
  velocity_ = {0, 0};
  pointerStart_ = CanvasPointer(event.pressPosition);  // the way to the threshold counts too
  contentStart_ = content->anchoredPosition;
  lastPosition_ = contentStart_;
}

void UiScrollView::Dragged(const PointerEvent& event) {
  if (!content || !dragging_) return;
  const glm::vec2 moved = CanvasPointer(event.position) - pointerStart_;
  content->anchoredPosition = contentStart_ + moved * Axes();
  Hold();
}

void UiScrollView::DragEnded(const PointerEvent& event) {
  Dragged(event);
  dragging_ = false;
}

void UiScrollView::Wheel(float notches) {
  velocity_ = {0, 0};
  // Turning the wheel up brings back what lies above: the content moves down.
  ScrollBy({0, -notches * wheelStep});
}

void UiScrollView::Step() {
  if (!content) return;
  const float dt = static_cast<float>(world().Time().delta);
  if (dt <= 0) return;
  const glm::vec2 position = content->anchoredPosition;
  if (dragging_) {
    const glm::vec2 measured = (position - lastPosition_) / dt;
    velocity_ = glm::mix(velocity_, measured, std::min(1.0f, dt * kSpeedFollow));
  } else if (inertia && glm::length(velocity_) > kRestSpeed) {
    velocity_ *= std::pow(decelerationRate, dt);
    content->anchoredPosition += velocity_ * dt * Axes();
    Hold();
  } else {
    velocity_ = {0, 0};
  }
  lastPosition_ = content->anchoredPosition;
}

}  // namespace knoll
