#include "engine/physics/Collider.h"

#include "engine/Object.h"
#include "engine/physics/PhysicsSystem.h"

namespace knoll {

void Collider::SetOffset(glm::vec2 offset) {
  offset_ = offset;
  Reshape();
}

void Collider::SetTrigger(bool trigger) {
  trigger_ = trigger;
  Reshape();
}

void Collider::Reshape() {
  if (attached_) physics_->ReshapeCollider(*this);
}

void Collider::Created() {
  physics_ = &PhysicsSystem::Of(world());
  serial_ = physics_->NextColliderSerial();
}

void Collider::Activated() {
  physics_->AddCollider(*this);
}

void Collider::Deactivated() {
  physics_->RemoveCollider(*this);
}

// The exits owed to the others are told now, while this object can still be named.
void Collider::Destroyed() {
  if (physics_) physics_->TellExitsFrom(object());
}

}  // namespace knoll
