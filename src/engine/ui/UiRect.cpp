/*
 * Composes an object's place on its canvas: FrameOf climbs to the nearest Canvas, then each UiRect
 * on the way back down places itself in its parent's frame through FrameIn.
 */
#include "engine/ui/UiRect.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/ui/Canvas.h"

namespace knoll {
namespace {

glm::mat3 Place(glm::vec2 at, float degrees, glm::vec2 scale) {
  const float r = glm::radians(degrees), c = std::cos(r), s = std::sin(r);
  // Columns: the turned and scaled axes, then the translation.
  return glm::mat3(glm::vec3(c * scale.x, s * scale.x, 0), glm::vec3(-s * scale.y, c * scale.y, 0),
                   glm::vec3(at, 1));
}

}  // namespace

bool UiFrame::Contains(glm::vec2 canvas) const {
  const glm::vec2 p = LocalPoint(canvas);
  return p.x >= low.x && p.x <= high.x && p.y >= low.y && p.y <= high.y;
}

UiFrame UiRect::FrameIn(const UiFrame& parent) const {
  const glm::vec2 parentSize = parent.Size();
  // Anchors 0 and 1 in a parent 200 wide with a size of -20 give a width of 180; with a pivot of
  // 0.5 it runs from -90 to 90 around that pivot.
  const glm::vec2 own = (anchorMax - anchorMin) * parentSize + size;
  const glm::vec2 anchorPoint = parent.low + parentSize * glm::mix(anchorMin, anchorMax, pivot);
  UiFrame frame;
  frame.toCanvas = parent.toCanvas * Place(anchorPoint + anchoredPosition, object().LocalRotation(),
                                           glm::vec2(object().LocalScale()));
  // Measured from the pivot, which is the local origin, so turning and scaling happen about it.
  frame.low = -own * pivot;
  frame.high = own * (glm::vec2(1) - pivot);
  return frame;
}

UiFrame UiRect::Frame() const {
  return FrameOf(object());
}

UiFrame FrameOf(const Object& object) {
  if (const Canvas* canvas = object.Get<Canvas>()) return canvas->RootFrame();
  const UiFrame parent = object.Parent() ? FrameOf(*object.Parent()) : UiFrame{};
  if (const UiRect* rect = object.Get<UiRect>()) return rect->FrameIn(parent);
  return parent;
}

}  // namespace knoll
