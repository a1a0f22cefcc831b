/*
 * Reads the touching fingers each step: exactly two scale the object, and any other number drags
 * the panel by the first finger. stopMe suspends both and is also written from outside, by another
 * Pinch that lists this one or by a MoveImage being dragged.
 */
#include "shell/Pinch.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiRect.h"
#include "shell/PinchForCamera.h"

namespace knoll {

// At scale 2 a right bound of 500 becomes 1000, so an x of 1200 is held at 1000. The inner max
// keeps the upper bound from falling below the lower one, which clamp requires.
glm::vec2 ClampPanel(glm::vec2 position, float scale, const Pinch& bounds) {
  return {std::clamp(position.x, scale * bounds.left, std::max(scale * bounds.left, scale * bounds.right)),
          std::clamp(position.y, scale * bounds.down, std::max(scale * bounds.down, scale * bounds.up))};
}

void Pinch::Created() {
  rect_ = object().Get<UiRect>();
  if (rect_) originTrans = rect_->anchoredPosition;
}

void Pinch::Activated() {
  // With enableReset, the panel returns to its position at creation each time it is shown.
  if (enableReset && rect_) rect_->anchoredPosition = originTrans;
  for (const Ref<Pinch>& other : stopOtherPinchs)
    if (other) other->stopMe = true;
}

void Pinch::Deactivated() {
  for (const Ref<Pinch>& other : stopOtherPinchs)
    if (other) other->stopMe = false;
}

void Pinch::Step() {
  InputSystem* input = InputSystem::Of(world());
  if (stopMe || !rect_ || !input) return;
  const std::vector<const Finger*> touching = TouchingFingers(*input);
  if (touching.size() == 2) {
    if (zoom) {
      const glm::vec3 scale = object().LocalScale();
      // Fingers that part by 50 pixels add 0.5 to the scale.
      const float increment = SpreadChange(*touching[0], *touching[1]) * PinchForCamera::kPinchRate;
      object().SetLocalScale({std::clamp(scale.x + increment, zoomOutMin, zoomOutMax),
                              std::clamp(scale.y + increment, zoomOutMin, zoomOutMax), 1});
    }
  } else if (!touching.empty() && touching[0]->phase == FingerPhase::Moved) {
    const glm::vec2 delta = touching[0]->delta;
    const glm::vec2 moved =
        rect_->anchoredPosition + glm::vec2(moveLeftRight ? delta.x : 0, moveUpDown ? delta.y : 0) * speed;
    rect_->anchoredPosition = ClampPanel(moved, object().LocalScale().x, *this);
  }
}

}  // namespace knoll
