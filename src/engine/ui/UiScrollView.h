#pragma once

#include "engine/Handle.h"
#include "engine/input/PointerHandler.h"
#include "engine/ui/UiRect.h"

namespace knoll {

/// A viewport that shows part of a larger content and lets the finger drag it, or the wheel turn it, with
/// inertia after a fling. The content is a child of the viewport; it is held so that it always covers the
/// viewport along the axes it scrolls in (a content smaller than the viewport keeps its top or left edge at
/// the viewport's). The viewport clips what it holds.
class UiScrollView : public Component, public PointerHandler {
 public:
  Ref<UiRect> viewport;
  Ref<UiRect> content;
  bool horizontal = false;
  bool vertical = true;
  bool inertia = true;
  /// The share of its speed a fling keeps after one second.
  float decelerationRate = 0.135f;
  /// Canvas pixels per notch of the wheel.
  float wheelStep = 120;

  glm::vec2 Velocity() const { return velocity_; }
  bool IsDragging() const { return dragging_; }
  /// Moves the content by a distance in canvas pixels, held within its bounds.
  void ScrollBy(glm::vec2 distance);
  /// Makes a content that scrolls up and down this tall, and never shorter than the viewport, keeping it in
  /// its bounds.
  void FitContentHeight(float height);
  /// Scrolls up or down just enough that a band of the content shows whole, or its top when it is taller
  /// than the viewport. The band is given in canvas pixels.
  void Reveal(float canvasTop, float canvasBottom);
  /// Back to the top of the content.
  void ToTop();

  bool TakesDrag() const override { return true; }
  bool TakesWheel() const override { return true; }
  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;
  void Wheel(float notches) override;

  void Started() override;
  void Step() override;

 private:
  /// How far the content must move, in the viewport's space, to cover the viewport again.
  glm::vec2 Overshoot() const;
  glm::vec2 CanvasPointer(glm::vec2 screen) const;
  glm::vec2 Axes() const { return {horizontal ? 1.0f : 0.0f, vertical ? 1.0f : 0.0f}; }
  void Hold();

  bool dragging_ = false;
  glm::vec2 pointerStart_{0, 0}, contentStart_{0, 0};
  glm::vec2 lastPosition_{0, 0};
  glm::vec2 velocity_{0, 0};
};

}  // namespace knoll
