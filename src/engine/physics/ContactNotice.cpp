/*
 * Passes a queued notice to the components of its object, through the handler that matches its
 * kind. Both Refs are resolved only at delivery, so a notice that outlived either object is
 * dropped.
 */
#include "engine/physics/ContactNotice.h"

#include <cstddef>
#include <exception>

#include "engine/World.h"

namespace knoll {
namespace {

void Tell(Component& component, ContactNotice::Kind kind, Object& other) {
  switch (kind) {
    case ContactNotice::Kind::Entered:
      component.TriggerEntered(other);
      break;
    case ContactNotice::Kind::Stayed:
      component.TriggerStayed(other);
      break;
    case ContactNotice::Kind::Exited:
      component.TriggerExited(other);
      break;
    case ContactNotice::Kind::Collided:
      component.Collided(other);
      break;
  }
}

}  // namespace

void Deliver(const ContactNotice& notice, World& world) {
  Object* to = notice.to.get();
  Object* other = notice.other.get();
  if (!to || !other) return;
  // A handler may add components; those added meanwhile hear from the next notice on.
  const std::size_t count = to->Components().size();
  // The size is read again on each turn because a handler may also remove components.
  for (std::size_t i = 0; i < count && i < to->Components().size(); ++i) {
    Component& component = *to->Components()[i];
    if (!component.IsActive()) continue;
    // The try sits inside the loop so that components after a failing one are still told.
    try {
      Tell(component, notice.kind, *other);
    } catch (const std::exception& e) {
      world.ReportError("contact", e.what());
    } catch (...) {
      world.ReportError("contact", "unknown error");
    }
  }
}

}  // namespace knoll
