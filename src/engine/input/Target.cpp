/*
 * Works out where each target sits on the screen and whether a press there would land on it. A
 * position comes from the target's canvas or else from the main camera, is turned into device
 * pixels, and is then checked against the topmost thing at that point.
 */
#include "engine/input/Target.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"

namespace knoll {
namespace {

bool IsWithin(const Object* object, const Object& top) {
  for (; object; object = object->Parent())
    if (object == &top) return true;
  return false;
}

}  // namespace

bool Target::InInterface() const {
  return Canvas::Of(object()) != nullptr;
}

glm::vec2 Target::DevicePosition() const {
  const Screen& screen = ScreenOf(world());
  if (const Canvas* canvas = Canvas::Of(object()))
    return screen.ToDevice(canvas->ToScreen(FrameOf(object()).CanvasCentre()));
  if (const Camera* camera = Camera::Main(world()))
    return screen.ToDevice(camera->WorldToScreen(object().Position()));
  // With neither a canvas nor a main camera there is nothing to project the object through.
  return {-1, -1};
}

std::vector<ReachableTarget> ReachableTargets(World& world) {
  std::vector<ReachableTarget> found;
  const Screen& screen = ScreenOf(world);
  InputSystem* input = InputSystem::Of(world);
  for (Target* target : world.FindAll<Target>()) {
    const glm::vec2 device = target->DevicePosition();
    const glm::vec2 at = screen.FromDevice(device);
    if (!screen.Contains(at)) continue;
    InputSystem::Reach reach;
    // Without an input system only the interface is searched, so a world target then passes
    // wherever no interface object covers it.
    if (input)
      reach = input->WhatIsUnder(at);
    else if (Object* hit = RaycastUi(world, at))
      reach = {hit, true};
    // An interface target needs a hit on itself or a descendant. A world target also passes when
    // nothing is hit.
    const bool reachable =
        target->InInterface()
            ? reach.interface && IsWithin(reach.object, target->object())
            : !reach.interface && (!reach.object || IsWithin(reach.object, target->object()));
    if (reachable) found.push_back({target->name, device, target});
  }
  return found;
}

const Target* FindReachable(World& world, std::string_view name, glm::vec2* device) {
  for (const ReachableTarget& reachable : ReachableTargets(world))
    if (reachable.name == name) {
      if (device) *device = reachable.device;
      return reachable.target;
    }
  return nullptr;
}

}  // namespace knoll
