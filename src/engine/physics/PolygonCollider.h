#pragma once

#include <utility>

#include "engine/physics/Collider.h"

namespace knoll {

/// An area bounded by a simple polygon, convex or not, in its object's frame. The corners go round in either
/// direction; a polygon that crosses itself keeps only what can be cut into triangles.
class PolygonCollider : public Collider {
 public:
  explicit PolygonCollider(std::vector<glm::vec2> points = {}) : points_(std::move(points)) {}

  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  std::vector<ColliderShape> Shapes(glm::vec2 scale) const override;

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace knoll
