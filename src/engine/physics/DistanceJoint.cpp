/*
 * Keeps the ends, length and springiness of a joint and applies them to the Box2D joint that the
 * physics system builds. New ends or anchors need a new joint, since Box2D fixes them at creation,
 * while length and spring change in place.
 */
#include "engine/physics/DistanceJoint.h"

#include <cfloat>

#include <box2d/box2d.h>

#include "engine/physics/Body.h"
#include "engine/physics/PhysicsSystem.h"

namespace knoll {

void DistanceJoint::ConnectTo(Body& other, glm::vec2 otherAnchor) {
  connected_ = &other;
  toWorld_ = false;
  otherAnchor_ = otherAnchor;
  Rebuild();
}

void DistanceJoint::ConnectTo(glm::vec2 worldPoint) {
  connected_ = nullptr;
  toWorld_ = true;
  otherAnchor_ = worldPoint;
  Rebuild();
}

void DistanceJoint::SetAnchor(glm::vec2 anchor) {
  anchor_ = anchor;
  Rebuild();
}

void DistanceJoint::SetLength(float length) {
  length_ = length;
  Apply();
}

void DistanceJoint::SetSpring(float frequency, float dampingRatio) {
  frequency_ = frequency;
  dampingRatio_ = dampingRatio;
  Apply();
}

void DistanceJoint::Activated() {
  physics_ = &PhysicsSystem::Of(world());
  physics_->AddJoint(*this);
}

void DistanceJoint::Deactivated() {
  physics_->RemoveJoint(*this);
}

void DistanceJoint::Rebuild() {
  if (!IsActive() || !physics_) return;
  // RemoveJoint also takes a waiting joint off its list, so AddJoint cannot list it twice.
  physics_->RemoveJoint(*this);
  physics_->AddJoint(*this);
}

void DistanceJoint::Apply() {
  if (!joint_) return;
  auto* joint = static_cast<b2DistanceJoint*>(joint_);
  joint->SetLength(length_);
  if (frequency_ <= 0) {
    // Equal limits are what hold the rod rigid; the spring terms are switched off.
    joint->SetMinLength(length_);
    joint->SetMaxLength(length_);
    joint->SetStiffness(0);
    joint->SetDamping(0);
  } else {
    float stiffness = 0;
    float damping = 0;
    b2LinearStiffness(stiffness, damping, frequency_, dampingRatio_, joint->GetBodyA(), joint->GetBodyB());
    // The limits are opened wide so that only the spring pulls the length back.
    joint->SetMinLength(0);
    joint->SetMaxLength(FLT_MAX);
    joint->SetStiffness(stiffness);
    joint->SetDamping(damping);
  }
  joint->GetBodyA()->SetAwake(true);
}

}  // namespace knoll
