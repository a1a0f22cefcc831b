/*
 * Each step adds the input's tilt, scaled by the frame's time and `speed`, to the object's local
 * position, leaving depth unchanged.
 */
#include "letters/TestMoveCamera.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"

namespace knoll {

void TestMoveCamera::Step() {
  const InputSystem* input = InputSystem::Of(world());
  if (!input) return;
  const glm::vec2 axes = input->Tilt() * static_cast<float>(world().Time().delta) * speed;
  object().SetLocalPosition(object().LocalPosition() + glm::vec3(axes, 0));
}

}  // namespace knoll
