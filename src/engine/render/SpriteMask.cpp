/*
 * Turns a mask's position, scale and size into an axis-aligned box, and keeps the mask in its
 * world's list from Activated until Deactivated.
 */
#include "engine/render/SpriteMask.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Drawables.h"

namespace knoll {

void SpriteMask::WorldBounds(glm::vec2& low, glm::vec2& high) const {
  const glm::vec3 centre = object().Position();
  const glm::vec3 scale = object().LossyScale();
  // A negative scale would swap the corners; the absolute value keeps low below high.
  const glm::vec2 half = glm::abs(glm::vec2(size.x * scale.x, size.y * scale.y)) * 0.5f;
  low = glm::vec2(centre) - half;
  high = glm::vec2(centre) + half;
}

void SpriteMask::Activated() {
  DrawablesOf(world()).masks.push_back(this);
}

void SpriteMask::Deactivated() {
  std::erase(DrawablesOf(world()).masks, this);
}

}  // namespace knoll
