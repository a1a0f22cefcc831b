#pragma once

#include "engine/physics/Collider.h"

namespace knoll {

/// A rectangle, centred on the offset, turning with its object.
class BoxCollider : public Collider {
 public:
  explicit BoxCollider(glm::vec2 size = {1, 1}) : size_(size) {}

  glm::vec2 Size() const { return size_; }
  void SetSize(glm::vec2 size);

  std::vector<ColliderShape> Shapes(glm::vec2 scale) const override;

 private:
  glm::vec2 size_;
};

}  // namespace knoll
