#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class World;

/// A thing in a scene: a name, a place in the hierarchy, a transform and its components.
/// Objects are made by World::Create and destroyed by World::Destroy, at the end of that frame.
class Object {
 public:
  Object(World& world, std::string name);
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  ~Object();

  World& world() const { return world_; }
  SlotTable::Id SlotId() const { return slot_; }
  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }

  // Hierarchy.
  Object* Parent() const { return parent_; }
  const std::vector<Object*>& Children() const { return children_; }
  /// A new parent keeps the world position, rotation and scale unless told otherwise.
  void SetParent(Object* parent, bool keepWorld = true);
  /// A direct child by name, or a path of names joined by '/'. Sees hidden children too.
  Object* FindChild(std::string_view path) const;

  // Activity. Hiding runs the deactivation steps at once, children before parents; showing runs the
  // activation steps, parents before children.
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const;
  void SetActive(bool active);
  bool IsBeingDestroyed() const { return destroying_; }

  // Transform: a position in 3D, a rotation about z in degrees and a scale, relative to the parent.
  glm::vec3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(glm::vec3 position) {
    localPosition_ = position;
    Moved();
  }
  float LocalRotation() const { return localRotation_; }
  void SetLocalRotation(float degrees) {
    localRotation_ = degrees;
    Moved();
  }
  glm::vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(glm::vec3 scale) {
    localScale_ = scale;
    Moved();
  }
  glm::mat4 LocalToWorld() const;
  glm::vec3 Position() const;
  void SetPosition(glm::vec3 position);
  float Rotation() const;
  void SetRotation(float degrees);
  /// The product of the scales up the hierarchy.
  glm::vec3 LossyScale() const;
  void Translate(glm::vec3 delta) { SetPosition(Position() + delta); }

  // Components.
  template <class T, class... Args>
  T& Add(Args&&... args);
  template <class T>
  T* Get() const;
  /// The first component of type T on this object or its descendants, depth first.
  template <class T>
  T* GetInChildren(bool includeHidden = false) const;
  template <class T>
  std::vector<T*> GetAllInChildren(bool includeHidden = false) const;
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  /// Reaches every component of this object when it is active. Returns whether one of them knew it.
  bool SendMessage(std::string_view message);

  /// The scene this object belongs to; -1 for objects kept across scene loads.
  int Scene() const { return scene_; }

 private:
  friend class World;
  void Attach(std::unique_ptr<Component> component, unsigned steps);
  /// Lists this object with the world, once until the list is taken, so that colliders can follow
  /// moved objects without polling the ones at rest.
  void Moved();

  World& world_;
  SlotTable::Id slot_;
  std::string name_;
  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  glm::vec3 localPosition_{0, 0, 0};
  float localRotation_ = 0;
  glm::vec3 localScale_{1, 1, 1};
  bool activeSelf_ = true;
  bool destroying_ = false;
  bool moved_ = false;
  int scene_ = 0;
};

namespace detail {

enum StepBits : unsigned { kFrameStep = 1, kFixedStep = 2, kLateStep = 4 };

/// Which per-frame steps T overrides, found from the type of its member pointers, so that the world calls
/// only those.
template <class T>
constexpr unsigned StepsOf() {
  unsigned steps = 0;
  if constexpr (!std::is_same_v<decltype(&T::Step), void (Component::*)()>) steps |= kFrameStep;
  if constexpr (!std::is_same_v<decltype(&T::FixedStep), void (Component::*)()>) steps |= kFixedStep;
  if constexpr (!std::is_same_v<decltype(&T::LateStep), void (Component::*)()>) steps |= kLateStep;
  return steps;
}

}  // namespace detail

template <class T, class... Args>
T& Object::Add(Args&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto component = std::make_unique<T>(std::forward<Args>(args)...);
  T& added = *component;
  Attach(std::move(component), detail::StepsOf<T>());
  return added;
}

template <class T>
T* Object::Get() const {
  for (const auto& component : components_)
    if (auto* found = dynamic_cast<T*>(component.get())) return found;
  return nullptr;
}

template <class T>
T* Object::GetInChildren(bool includeHidden) const {
  if (!includeHidden && !ActiveInHierarchy()) return nullptr;
  if (T* found = Get<T>()) return found;
  for (const Object* child : children_)
    if (T* found = child->GetInChildren<T>(includeHidden)) return found;
  return nullptr;
}

template <class T>
std::vector<T*> Object::GetAllInChildren(bool includeHidden) const {
  std::vector<T*> found;
  std::vector<const Object*> pending{this};
  while (!pending.empty()) {
    const Object* next = pending.back();
    pending.pop_back();
    if (!includeHidden && !next->ActiveInHierarchy()) continue;
    for (const auto& component : next->components_)
      if (auto* typed = dynamic_cast<T*>(component.get())) found.push_back(typed);
    for (auto it = next->children_.rbegin(); it != next->children_.rend(); ++it) pending.push_back(*it);
  }
  return found;
}

}  // namespace knoll
