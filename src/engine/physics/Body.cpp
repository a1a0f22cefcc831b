/*
 * Holds a body's settings and hands them to Box2D while the physics system lends it a b2Body.
 * Setters store first, so values given while body_ is null reach the simulation when AddBody runs.
 */
#include "engine/physics/Body.h"

#include <box2d/box2d.h>

#include "engine/physics/B2Convert.h"
#include "engine/physics/PhysicsSystem.h"

namespace knoll {
namespace {

b2BodyType TypeOf(BodyKind kind) {
  switch (kind) {
    case BodyKind::Static:
      return b2_staticBody;
    case BodyKind::Kinematic:
      return b2_kinematicBody;
    case BodyKind::Dynamic:
      break;
  }
  return b2_dynamicBody;
}

}  // namespace

void Body::SetKind(BodyKind kind) {
  kind_ = kind;
  Apply();
  // Static bodies are not tracked, so one that becomes movable has to be listed here for its
  // object to follow it.
  if (body_) physics_->Track(*this);
}

void Body::SetMass(float mass) {
  mass_ = mass;
  Apply();
}

void Body::SetGravityScale(float scale) {
  gravityScale_ = scale;
  Apply();
}

void Body::SetDamping(float linear, float angular) {
  linearDamping_ = linear;
  angularDamping_ = angular;
  Apply();
}

glm::vec2 Body::Velocity() const {
  if (!body_) return velocity_;
  return FromB2(body_->GetLinearVelocity());
}

void Body::SetVelocity(glm::vec2 velocity) {
  velocity_ = velocity;
  if (!body_) return;
  body_->SetLinearVelocity(ToB2(velocity));
  body_->SetAwake(true);
  physics_->Track(*this);
}

void Body::AddForce(glm::vec2 force) {
  // Unlike a velocity, a force given outside the simulation is dropped.
  if (!body_) return;
  force_ += force;
  physics_->QueueForce(*this);
}

bool Body::IsSleeping() const {
  return body_ && kind_ != BodyKind::Static && !body_->IsAwake();
}

void Body::Sleep() {
  if (body_) body_->SetAwake(false);
}

void Body::WakeUp() {
  if (!body_) return;
  body_->SetAwake(true);
  physics_->Track(*this);
}

void Body::Activated() {
  physics_ = &PhysicsSystem::Of(world());
  physics_->AddBody(*this);
}

void Body::Deactivated() {
  physics_->RemoveBody(*this);
  force_ = {0, 0};
}

void Body::Apply() {
  if (!body_) return;
  if (body_->GetType() != TypeOf(kind_)) body_->SetType(TypeOf(kind_));
  body_->SetGravityScale(gravityScale_);
  body_->SetLinearDamping(linearDamping_);
  body_->SetAngularDamping(angularDamping_);
  if (kind_ != BodyKind::Dynamic) return;
  // The colliders give the shape of the mass, the body its amount.
  body_->ResetMassData();
  b2MassData data;
  body_->GetMassData(&data);
  // Inertia grows in proportion to mass: colliders weighing 4 with inertia 2 and a set mass of 1
  // give 2 * 1 / 4 = 0.5. Without solid colliders both start at 0, so the body gets its mass but
  // no spin.
  data.I = data.mass > 0 ? data.I * mass_ / data.mass : 0;
  data.mass = mass_;
  body_->SetMassData(&data);
}

}  // namespace knoll
