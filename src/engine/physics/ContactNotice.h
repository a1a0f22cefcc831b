#pragma once

#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class World;

/// One thing that the components of an object hear about another: a trigger entered, stayed in or left, or
/// a solid body touched. Notices wait in a queue for the end of the fixed step, so that the simulation is
/// never changed while it runs.
struct ContactNotice {
  enum class Kind { Entered, Stayed, Exited, Collided };
  Kind kind;
  Ref<Object> to;
  Ref<Object> other;
};

/// Tells every active component of the notice's object, while both objects still exist. An error that
/// escapes a component is reported and ends that call only.
void Deliver(const ContactNotice& notice, World& world);

}  // namespace knoll
