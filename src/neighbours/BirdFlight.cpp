/*
 * Tests whether this frame's press landed near a world point, and picks a bird's picture by name
 * from its state. PressedNear answers no without an input system, a main camera or a new press.
 */
#include "neighbours/BirdFlight.h"

#include <string>

#include "engine/Component.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {

bool PressedNear(Component& component, glm::vec3 point, float squaredReach) {
  World& world = component.world();
  InputSystem* input = InputSystem::Of(world);
  Camera* camera = Camera::Main(world);
  if (!input || !camera || !input->PointerDown()) return false;
  const glm::vec3 pressed = camera->ScreenToWorld(input->PointerPosition());
  const glm::vec2 apart = glm::vec2(pressed) - glm::vec2(point);
  // Compared as squares, the edge included: a reach of 0.5 spans about 0.71 world units.
  return glm::dot(apart, apart) <= squaredReach;
}

void ShowWings(SpriteRenderer& sprite, const char* bird, bool flying, bool wingsUp) {
  const std::string name = std::string("Cast/") + bird + (!flying ? "_stand" : wingsUp ? "_fly1" : "_fly2");
  sprite.SetSprite(name);
}

}  // namespace knoll
