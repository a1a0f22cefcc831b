/*
 * Builds four corners around the offset, then scales corners and offset together: size (2, 1) with
 * no offset at scale (3, 1) spans x from -3 to 3.
 */
#include "engine/physics/BoxCollider.h"

namespace knoll {

void BoxCollider::SetSize(glm::vec2 size) {
  size_ = size;
  Reshape();
}

std::vector<ColliderShape> BoxCollider::Shapes(glm::vec2 scale) const {
  const glm::vec2 half = size_ * 0.5f;
  ColliderShape box{ColliderShape::Kind::Polygon, {}, 0};
  for (const glm::vec2 corner : {glm::vec2(-half.x, -half.y), glm::vec2(half.x, -half.y),
                                 glm::vec2(half.x, half.y), glm::vec2(-half.x, half.y)})
    box.points.push_back((Offset() + corner) * scale);
  return {box};
}

}  // namespace knoll
