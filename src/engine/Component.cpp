/*
 * Ties a component to the world that runs it. Switching, routines and delayed calls are passed on
 * with the component as their owner. The delayed calls of all components share one list in the
 * world, where owner and tag together tell them apart.
 */
#include "engine/Component.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

Component::~Component() {
  LiveSlots().Remove(slot_);
}

World& Component::world() const {
  return object_->world();
}

bool Component::IsActive() const {
  return enabled_ && !destroying_ && object_->ActiveInHierarchy();
}

void Component::SetEnabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  // Before Created has run, or under a hidden object, only the flag changes and no activation step
  // is due.
  if (!created_ || !object_->ActiveInHierarchy()) return;
  if (enabled)
    world().Activate(*this);
  else
    world().Deactivate(*this);
}

RoutineId Component::StartRoutine(Routine routine) {
  return world().StartRoutine(*this, std::move(routine));
}

void Component::StopRoutine(RoutineId id) {
  world().StopRoutine(id);
}

void Component::StopAllRoutines() {
  world().StopRoutinesOf(*this);
}

void Component::Later(std::string tag, double seconds, std::function<void()> call) {
  Repeat(std::move(tag), seconds, 0, std::move(call));
}

void Component::Repeat(std::string tag, double first, double every, std::function<void()> call) {
  World& w = world();
  w.delayed_.push_back({this, std::move(tag), w.time_.game + first, every, w.time_.frame, std::move(call)});
}

void Component::CancelLater(std::string_view tag) {
  // A cancelled entry stays in the list with an empty call, so no positions shift here; that is
  // why IsLaterPending tests the call too.
  for (auto& call : world().delayed_)
    if (call.owner.get() == this && call.tag == tag) call.call = nullptr;
}

bool Component::IsLaterPending(std::string_view tag) const {
  for (const auto& call : world().delayed_)
    if (call.owner.get() == this && call.tag == tag && call.call) return true;
  return false;
}

}  // namespace knoll
