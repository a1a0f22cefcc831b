#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

class b2Joint;

namespace knoll {

class Body;
class PhysicsSystem;

/// Keeps a point of its object's Body at a distance from a point of another Body, or from a point of the
/// world: a rigid rod, or a spring when it has a frequency. It takes hold once both bodies are in the
/// simulation, and again whenever one of them comes back after being hidden.
class DistanceJoint : public Component {
 public:
  /// Ties to `other` at `otherAnchor`, a point in the other object's frame.
  void ConnectTo(Body& other, glm::vec2 otherAnchor = {0, 0});
  /// Ties to a fixed point of the world.
  void ConnectTo(glm::vec2 worldPoint);

  /// The point of this object that is held, in its frame.
  glm::vec2 Anchor() const { return anchor_; }
  void SetAnchor(glm::vec2 anchor);

  float Length() const { return length_; }
  void SetLength(float length);

  /// A frequency of 0 makes a rigid rod; above it the joint is a spring that swings that many times a second,
  /// its swing dying away by the damping ratio (1 stops it without overshoot).
  void SetSpring(float frequency, float dampingRatio);

  void Activated() override;
  void Deactivated() override;

 private:
  friend class PhysicsSystem;

  /// Ties the joint anew after its ends changed.
  void Rebuild();
  /// Gives the joint the length and springiness above.
  void Apply();

  Ref<Body> connected_;
  bool toWorld_ = true;
  glm::vec2 anchor_{0, 0};
  glm::vec2 otherAnchor_{0, 0};  // in the other object's frame, or in the world
  float length_ = 1;
  float frequency_ = 0;
  float dampingRatio_ = 0;
  PhysicsSystem* physics_ = nullptr;
  b2Joint* joint_ = nullptr;  // set by the physics while it holds
};

}  // namespace knoll
