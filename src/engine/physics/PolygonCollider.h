#pragma once

#include <utility>

#include "engine/physics/Collider.h"

namespace knoll {

/// An area bounded by a simple polygon, convex or not, in its object's frame. The corners go round in either
/// direction; a polygon that crosses itself keeps only what can be cut into triangles.
class PolygonCollider : public PointsCollider {
 public:
  explicit PolygonCollider(std::vector<glm::vec2> points = {}) : PointsCollider(std::move(points)) {}

  std::vector<ColliderShape> Shapes(glm::vec2 scale) const override;
};

}  // namespace knoll
