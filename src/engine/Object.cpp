/*
 * Keeps the hierarchy of objects and works out activity and world transforms from it. Only local
 * values are stored, so world values are computed by walking up the parents on each request.
 * Changes that matter outside the object are handed to World: a switch of activity, a move, a
 * newly attached component.
 */
#include "engine/Object.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/World.h"

namespace knoll {
namespace {

// A point is scaled first, then rotated about z, then moved, since the last factor multiplied in
// acts first.
glm::mat4 Compose(glm::vec3 position, float degrees, glm::vec3 scale) {
  glm::mat4 m = glm::translate(glm::mat4(1), position);
  m = glm::rotate(m, glm::radians(degrees), glm::vec3(0, 0, 1));
  return glm::scale(m, scale);
}

}  // namespace

Object::Object(World& world, std::string name) : world_(world), name_(std::move(name)) {
  slot_ = LiveSlots().Add(this);
}

Object::~Object() {
  // The components go while the object's slot is still live, so handles to it still resolve in
  // their destructors.
  components_.clear();
  LiveSlots().Remove(slot_);
}

bool Object::ActiveInHierarchy() const {
  for (const Object* o = this; o; o = o->parent_)
    if (!o->activeSelf_) return false;
  return true;
}

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  const bool was = ActiveInHierarchy();
  activeSelf_ = active;
  // Under a hidden parent the flag changes but the effective activity does not, so the world is
  // not told.
  if (ActiveInHierarchy() != was) world_.ActivityChanged(*this);
}

void Object::SetParent(Object* parent, bool keepWorld) {
  if (parent == parent_ || parent == this) return;
  const bool was = ActiveInHierarchy();
  // The world values are read before the parent changes, because they are computed through it.
  const glm::vec3 position = Position();
  const float rotation = Rotation();
  const glm::vec3 scale = LossyScale();

  auto& oldSiblings = parent_ ? parent_->children_ : world_.roots_;
  std::erase(oldSiblings, this);
  parent_ = parent;
  (parent_ ? parent_->children_ : world_.roots_).push_back(this);
  // An object moved to the root keeps the scene it had.
  if (parent_) scene_ = parent_->scene_;

  if (keepWorld) {
    const glm::vec3 parentScale = parent_ ? parent_->LossyScale() : glm::vec3(1);
    SetPosition(position);
    // A world rotation of 90 under a parent at 30 is stored as 60, and a world scale of 2 under a
    // parent scale of 4 as 0.5. An axis where the parent's scale is 0 takes the world scale
    // itself, to avoid dividing by zero.
    localRotation_ = rotation - (parent_ ? parent_->Rotation() : 0.0f);
    localScale_ = glm::vec3(parentScale.x != 0 ? scale.x / parentScale.x : scale.x,
                            parentScale.y != 0 ? scale.y / parentScale.y : scale.y,
                            parentScale.z != 0 ? scale.z / parentScale.z : scale.z);
  }
  Moved();
  if (ActiveInHierarchy() != was) world_.ActivityChanged(*this);
}

Object* Object::FindChild(std::string_view path) const {
  const Object* at = this;
  while (!path.empty()) {
    // For "a/b" the first pass looks for "a" and leaves "b" for the next. The first child of that
    // name is taken for good: a later sibling with the same name is not tried if the rest of the
    // path fails.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    for (const Object* child : at->children_)
      if (child->name_ == name) {
        next = child;
        break;
      }
    if (!next) return nullptr;
    at = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  // An empty path finds nothing rather than the object itself.
  return at == this ? nullptr : const_cast<Object*>(at);
}

glm::mat4 Object::LocalToWorld() const {
  const glm::mat4 local = Compose(localPosition_, localRotation_, localScale_);
  return parent_ ? parent_->LocalToWorld() * local : local;
}

glm::vec3 Object::Position() const {
  if (!parent_) return localPosition_;
  // The object's own rotation and scale do not affect its position, so only the parent's matrix is
  // applied.
  return glm::vec3(parent_->LocalToWorld() * glm::vec4(localPosition_, 1));
}

void Object::SetPosition(glm::vec3 position) {
  if (!parent_)
    localPosition_ = position;
  else
    localPosition_ = glm::vec3(glm::inverse(parent_->LocalToWorld()) * glm::vec4(position, 1));
  Moved();
}

float Object::Rotation() const {
  return localRotation_ + (parent_ ? parent_->Rotation() : 0.0f);
}

void Object::SetRotation(float degrees) {
  localRotation_ = degrees - (parent_ ? parent_->Rotation() : 0.0f);
  Moved();
}

glm::vec3 Object::LossyScale() const {
  return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

bool Object::SendMessage(std::string_view message) {
  if (!ActiveInHierarchy()) return false;
  bool known = false;
  // Walking by index stays valid if a handler adds a component and the vector reallocates.
  for (std::size_t i = 0; i < components_.size(); ++i) {
    Component& component = *components_[i];
    try {
      // Received stands first, so a component still gets the message after an earlier one knew it.
      known = component.Received(message) || known;
    } catch (const std::exception& e) {
      // An exception is reported and the remaining components are still reached.
      world_.ReportError(message, e.what());
    }
  }
  return known;
}

void Object::Moved() {
  if (moved_) return;
  moved_ = true;
  world_.moved_.push_back(this);
}

void Object::Attach(std::unique_ptr<Component> component, unsigned steps) {
  Component& attached = *component;
  // The owner and the slot are set before the world hears of the component, as its steps may use
  // object() and handles to itself.
  attached.object_ = this;
  attached.slot_ = LiveSlots().Add(&attached);
  components_.push_back(std::move(component));
  world_.Attached(attached, steps);
}

}  // namespace knoll
