/*
 * Scales the centre per axis but the radius by the larger absolute scale: 0.5 at scale (-2, 1)
 * becomes 1.
 */
#include "engine/physics/CircleCollider.h"

#include <algorithm>
#include <cmath>

namespace knoll {

void CircleCollider::SetRadius(float radius) {
  radius_ = radius;
  Reshape();
}

std::vector<ColliderShape> CircleCollider::Shapes(glm::vec2 scale) const {
  const float radius = radius_ * std::max(std::abs(scale.x), std::abs(scale.y));
  return {ColliderShape{ColliderShape::Kind::Circle, {Offset() * scale}, radius}};
}

}  // namespace knoll
