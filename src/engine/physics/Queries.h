#pragma once

#include <vector>

#include <glm/glm.hpp>

namespace knoll {

class Object;
class World;

/// An object whose collider holds the point, with where it is drawn.
struct PointHit {
  Object* object;
  int layer;
  int order;
};

/// A collider that a segment meets: where, the outward normal there, and how far from the start. A collider
/// that holds the start is met at distance 0 with no normal.
struct RayHit {
  Object* object;
  glm::vec2 point;
  glm::vec2 normal;
  float distance;
};

/// The objects whose colliders, triggers included, hold a world point, the topmost drawn first. Objects drawn
/// at the same place come in the reverse order of their colliders' making, as later sprites are drawn over.
std::vector<PointHit> PointQuery(World& world, glm::vec2 point);

/// The colliders, triggers included, that the segment from `from` to `to` meets, the nearest first.
std::vector<RayHit> RayCast(World& world, glm::vec2 from, glm::vec2 to);

}  // namespace knoll
