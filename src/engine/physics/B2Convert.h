/*
 * Converts vectors between glm and Box2D, component by component and unscaled.
 */
#pragma once

#include <box2d/b2_math.h>
#include <glm/glm.hpp>

namespace knoll {

inline b2Vec2 ToB2(glm::vec2 v) {
  return {v.x, v.y};
}
inline glm::vec2 FromB2(b2Vec2 v) {
  return {v.x, v.y};
}

}  // namespace knoll
