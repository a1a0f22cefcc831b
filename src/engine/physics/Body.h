#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

class b2Body;

namespace knoll {

class PhysicsSystem;

enum class BodyKind {
  Static,     // never moves by itself; follows its object when that is moved
  Kinematic,  // moves by its velocity or by its object, pushes dynamic bodies and is not pushed
  Dynamic,    // moved by gravity, forces, contacts and joints; its object follows it
};

/// Makes its object take part in the simulation. The object's colliders ride on it; an object with colliders
/// and no Body rides on a static body. A dynamic body moves its object after every fixed step, and setting
/// the object's transform moves the body there at the next one.
class Body : public Component {
 public:
  explicit Body(BodyKind kind = BodyKind::Dynamic) : kind_(kind) {}

  BodyKind Kind() const { return kind_; }
  void SetKind(BodyKind kind);

  /// Mass in kilograms, whatever the size of the colliders; 1 unless set.
  float Mass() const { return mass_; }
  void SetMass(float mass);
  /// How strongly gravity pulls this body: 0 lets it float, 1 is the world's gravity.
  float GravityScale() const { return gravityScale_; }
  void SetGravityScale(float scale);
  /// How quickly the body's motion and spin die away by themselves.
  void SetDamping(float linear, float angular);

  glm::vec2 Velocity() const;
  void SetVelocity(glm::vec2 velocity);

  /// Pushes the body's centre during the next fixed step only, waking it.
  void AddForce(glm::vec2 force);

  /// A body at rest sleeps, costing nothing, until something touches, pushes or moves it.
  bool IsSleeping() const;
  void Sleep();
  void WakeUp();

  void Activated() override;
  void Deactivated() override;

 private:
  friend class PhysicsSystem;

  /// Gives the body all the settings above.
  void Apply();

  BodyKind kind_;
  float mass_ = 1;
  float gravityScale_ = 1;
  float linearDamping_ = 0;
  float angularDamping_ = 0.05f;
  glm::vec2 velocity_{0, 0};  // kept for a body that is not in the simulation yet
  glm::vec2 force_{0, 0};     // waiting for the next fixed step
  PhysicsSystem* physics_ = nullptr;
  b2Body* body_ = nullptr;  // set by the physics while this component is active
};

}  // namespace knoll
