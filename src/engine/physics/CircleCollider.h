#pragma once

#include "engine/physics/Collider.h"

namespace knoll {

/// A disc around the offset. An object scaled unevenly makes it as wide as its larger scale.
class CircleCollider : public Collider {
 public:
  explicit CircleCollider(float radius = 0.5f) : radius_(radius) {}

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  std::vector<ColliderShape> Shapes(glm::vec2 scale) const override;

 private:
  float radius_;
};

}  // namespace knoll
