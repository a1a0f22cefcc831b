#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Handle.h"
#include "engine/Routine.h"

namespace knoll {

class Object;
class World;

/// Identifies one running routine, so that it can be stopped singly.
using RoutineId = unsigned long long;

/// A piece of behaviour attached to an object. The world calls its steps in a fixed life:
/// Created, then Activated, at once when it is made (later, when its object begins hidden);
/// Started once before its first per-frame step, while it is active; Step, FixedStep and LateStep while it is
/// active; Deactivated whenever it stops being active; Destroyed at the end of the frame it is destroyed in.
/// A step is called only where the class overrides it.
class Component {
 public:
  Component() = default;
  Component(const Component&) = delete;
  Component& operator=(const Component&) = delete;
  virtual ~Component();

  Object& object() const { return *object_; }
  World& world() const;
  SlotTable::Id SlotId() const { return slot_; }

  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);
  /// Enabled, on an object that is active with all its parents.
  bool IsActive() const;

  /// Starts a routine owned by this component. It runs at once up to its first wait, and ends when the object
  /// is hidden or destroyed (not when only this component is disabled).
  RoutineId StartRoutine(Routine routine);
  void StopRoutine(RoutineId id);
  void StopAllRoutines();

  /// Calls `call` after `seconds` of game time, also while the object is hidden. Only destruction drops it.
  void Later(std::string tag, double seconds, std::function<void()> call);
  /// As Later, then again every `every` seconds.
  void Repeat(std::string tag, double first, double every, std::function<void()> call);
  void CancelLater(std::string_view tag);
  bool IsLaterPending(std::string_view tag) const;

  // Steps, overridden by the components that need them.
  virtual void Created() {}
  virtual void Activated() {}
  virtual void Started() {}
  virtual void Step() {}
  virtual void FixedStep() {}
  virtual void LateStep() {}
  virtual void Deactivated() {}
  virtual void Destroyed() {}
  /// A message sent by name to the object. Returns whether this component knows the message.
  virtual bool Received(std::string_view /*message*/) { return false; }
  /// The pointer went down, is held, or went up on this object's collider.
  virtual void Pressed() {}
  virtual void Held() {}
  virtual void Released() {}
  /// Another collider entered, stays in or left a trigger of this object (or this object's trigger touched
  /// it).
  virtual void TriggerEntered(Object& /*other*/) {}
  virtual void TriggerStayed(Object& /*other*/) {}
  virtual void TriggerExited(Object& /*other*/) {}
  /// Two solid bodies touched.
  virtual void Collided(Object& /*other*/) {}

 private:
  friend class Object;
  friend class World;

  Object* object_ = nullptr;
  SlotTable::Id slot_;
  bool enabled_ = true;
  bool created_ = false;  // Created has run
  bool live_ = false;     // Activated has run without a Deactivated after it
  bool started_ = false;  // Started has run
  bool destroying_ = false;
  unsigned steps_ = 0;  // which per-frame steps the class overrides
};

}  // namespace knoll
