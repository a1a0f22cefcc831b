#pragma once

#include <utility>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"

class b2Fixture;

namespace knoll {

class PhysicsSystem;

/// One convex piece of a collider, in its object's frame with the object's scale applied.
struct ColliderShape {
  enum class Kind { Circle, Polygon, Segment };
  Kind kind = Kind::Polygon;
  std::vector<glm::vec2> points;  // a circle's centre, a polygon's corners (3 to 8), a segment's ends
  float radius = 0;
};

/// A shape of an object for triggers, contacts and point queries. It follows its object's transform and
/// scale. A trigger only reports what overlaps it; a solid collider also stops and pushes bodies. Two
/// colliders that both ride on static bodies never touch: give a trigger that moves a kinematic Body.
class Collider : public Component {
 public:
  glm::vec2 Offset() const { return offset_; }
  void SetOffset(glm::vec2 offset);
  bool IsTrigger() const { return trigger_; }
  void SetTrigger(bool trigger);

  /// The convex pieces of this collider for an object of this scale; none when it has no size.
  virtual std::vector<ColliderShape> Shapes(glm::vec2 scale) const = 0;

  void Created() override;
  void Activated() override;
  void Deactivated() override;
  void Destroyed() override;

 protected:
  /// Builds the collider again after its shape changed.
  void Reshape();

 private:
  friend class PhysicsSystem;

  glm::vec2 offset_{0, 0};
  bool trigger_ = false;
  PhysicsSystem* physics_ = nullptr;
  std::vector<b2Fixture*> fixtures_;  // set by the physics while this component is active
  bool attached_ = false;
  bool dirty_ = false;             // its overlaps are looked up at the next fixed step
  unsigned long long serial_ = 0;  // the order of making, which settles ties in point queries
};

/// A collider whose shape is a list of points in its object's frame.
class PointsCollider : public Collider {
 public:
  explicit PointsCollider(std::vector<glm::vec2> points) : points_(std::move(points)) {}

  const std::vector<glm::vec2>& Points() const { return points_; }
  void SetPoints(std::vector<glm::vec2> points) {
    points_ = std::move(points);
    Reshape();
  }

 protected:
  std::vector<glm::vec2> points_;
};

}  // namespace knoll
