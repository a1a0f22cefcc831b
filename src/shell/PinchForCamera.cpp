#include "shell/PinchForCamera.h"

#include <algorithm>
#include <vector>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "shell/StopMoveCamera.h"

namespace knoll {

float ZoomedSize(float size, float increment, float zoomOutMin, float zoomOutMax) {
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
  std::vector<const Finger*> touching;
  for (const Finger& finger : input->Fingers())
    if (finger.phase != FingerPhase::Ended) touching.push_back(&finger);
  if (touching.size() == 2) {
    const Finger& zero = *touching[0];
    const Finger& one = *touching[1];
    prevMagnitude = glm::length((zero.position - zero.delta) - (one.position - one.delta));
    currentMagnitude = glm::length(zero.position - one.position);
    difference = currentMagnitude - prevMagnitude;
    Zoom(difference * kPinchRate);
  } else if (input->PointerHeld()) {
    const glm::vec3 under = camera->ScreenToWorld(input->PointerPosition());
    object().Translate({touchStart.x - under.x, touchStart.y - under.y, 0});
  }
  // Always last: the wheel zooms on a desktop, and the zoom keeps the size within its bounds every frame.
  Zoom(input->Wheel());
}

}  // namespace knoll
