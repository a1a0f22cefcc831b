#pragma once

#include <utility>

#include "engine/physics/Collider.h"

namespace knoll {

/// A line through its points, solid from both sides, with no inside: a point is never in it.
class EdgeCollider : public PointsCollider {
 public:
  explicit EdgeCollider(std::vector<glm::vec2> points = {}) : PointsCollider(std::move(points)) {}

  std::vector<ColliderShape> Shapes(glm::vec2 scale) const override;
};

}  // namespace knoll
