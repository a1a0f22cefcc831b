#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

/// Where a rectangle of the interface lies: a rectangle in its local frame, whose origin is its pivot, and
/// the map from that frame to the canvas (reference pixels from the bottom left, y up).
struct UiFrame {
  glm::mat3 toCanvas{1};
  glm::vec2 low{0, 0}, high{0, 0};

  glm::vec2 Size() const { return high - low; }
  glm::vec2 CanvasPoint(glm::vec2 local) const { return glm::vec2(toCanvas * glm::vec3(local, 1)); }
  glm::vec2 LocalPoint(glm::vec2 canvas) const {
    return glm::vec2(glm::inverse(toCanvas) * glm::vec3(canvas, 1));
  }
  bool Contains(glm::vec2 canvas) const;
  /// The frame's rectangle at the centre of its pivot's place, in canvas pixels.
  glm::vec2 CanvasCentre() const { return CanvasPoint((low + high) * 0.5f); }
};

/// A rectangle of the interface, placed in its parent's rectangle. Its anchors are fractions of the parent's
/// size; where both anchors meet, the rectangle is `size` big, and where they differ it stretches between
/// them and `size` is added. Its pivot (fractions of its own size) sits `anchoredPosition` away from the
/// anchors' point. The object's rotation and scale turn and scale it about the pivot. An object of the
/// interface without a rectangle fills its parent's.
class UiRect : public Component {
 public:
  glm::vec2 anchorMin{0.5f, 0.5f}, anchorMax{0.5f, 0.5f};
  glm::vec2 pivot{0.5f, 0.5f};
  glm::vec2 anchoredPosition{0, 0};
  glm::vec2 size{100, 100};
  /// Children are drawn and hit only inside this rectangle.
  bool clipsChildren = false;

  /// Fills the parent.
  void Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    size = {0, 0};
  }
  /// The rectangle placed in a parent's frame.
  UiFrame FrameIn(const UiFrame& parent) const;
  /// The rectangle on its canvas, found through its parents.
  UiFrame Frame() const;
  /// Its size as laid out in its parent.
  glm::vec2 RectSize() const { return Frame().Size(); }
};

/// The frame of an object of the interface, found through its parents up to the canvas.
UiFrame FrameOf(const Object& object);

}  // namespace knoll
