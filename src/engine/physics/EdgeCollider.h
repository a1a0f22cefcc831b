#pragma once

#include <utility>

#include "engine/physics/Collider.h"

namespace knoll {

/// A line through its points, solid from both sides, with no inside: a point is never in it.
class EdgeCollider : public Collider {
 public:
  explicit EdgeCollider(std::vector<glm::vec2> points = {}) : points_(std::move(points)) {}

  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points);

  std::vector<ColliderShape> Shapes(glm::vec2 scale) const override;

 private:
  std::vector<glm::vec2> points_;
};

}  // namespace knoll
