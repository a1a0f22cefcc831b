/*
 * Joins each point to the next: 4 points give 3 segments, fewer than 2 give none, and the ends are
 * not joined.
 */
#include "engine/physics/EdgeCollider.h"

#include <cstddef>

namespace knoll {

std::vector<ColliderShape> EdgeCollider::Shapes(glm::vec2 scale) const {
  std::vector<ColliderShape> segments;
  for (std::size_t i = 1; i < points_.size(); ++i)
    segments.push_back({ColliderShape::Kind::Segment,
                        {(Offset() + points_[i - 1]) * scale, (Offset() + points_[i]) * scale},
                        0});
  return segments;
}

}  // namespace knoll
