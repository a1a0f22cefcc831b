/*
 * Drags and zooms the camera on its own object, and does nothing while a menu is open. A press
 * stores the world point under the pointer in touchStart, and holding moves the camera to keep
 * that point there. TouchingFingers and SpreadChange also serve Pinch.
 */
#include "shell/PinchForCamera.h"

#include <algorithm>
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "shell/StopMoveCamera.h"

namespace knoll {

std::vector<const Finger*> TouchingFingers(const InputSystem& input) {
  std::vector<const Finger*> touching;
  // Ended fingers are left out, so lifting one of two no longer counts as a pinch.
  for (const Finger& finger : input.Fingers())
    if (finger.phase != FingerPhase::Ended) touching.push_back(&finger);
  return touching;
}

float SpreadChange(const Finger& zero, const Finger& one) {
  // Position minus delta is where a finger was last frame. Fingers now at 0 and 100 that moved by
  // -5 and 5 were 90 apart, so the change is 10.
  const float before = glm::length((zero.position - zero.delta) - (one.position - one.delta));
  return glm::length(zero.position - one.position) - before;
}

float ZoomedSize(float size, float increment, float zoomOutMin, float zoomOutMax) {
  // A size of 7 with an increment of 0.5 becomes 6.5, then is held within the bounds.
  return std::clamp(size - increment, zoomOutMin, std::max(zoomOutMin, zoomOutMax));
}

Camera* PinchForCamera::Cam() const {
  return object().Get<Camera>();
}

void PinchForCamera::Zoom(float increment) {
  if (Camera* camera = Cam()) camera->size = ZoomedSize(camera->size, increment, zoomOutMin, zoomOutMax);
}

void PinchForCamera::CameraStep() {
  if (StopMoveCameraStatics().menusOn) return;
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Cam();
  if (!input || !camera) return;
  if (input->PointerDown()) touchStart = camera->ScreenToWorld(input->PointerPosition());
  const std::vector<const Finger*> touching = TouchingFingers(*input);
  if (touching.size() == 2) {
    Zoom(SpreadChange(*touching[0], *touching[1]) * kPinchRate);
  } else if (input->PointerHeld()) {
    const glm::vec3 under = camera->ScreenToWorld(input->PointerPosition());
    // If touchStart.x is 3 and the pointer is now over 2, the camera moves by 1 and the pointer is
    // over 3 again, so touchStart needs no update during the drag.
    object().Translate({touchStart.x - under.x, touchStart.y - under.y, 0});
  }
  // Always last: the wheel zooms on a desktop, and the zoom keeps the size within its bounds every frame.
  Zoom(input->Wheel());
}

}  // namespace knoll
