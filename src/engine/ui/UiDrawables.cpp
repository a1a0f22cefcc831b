#include "engine/ui/UiDrawables.h"

#include "engine/World.h"

namespace knoll {

UiDrawables& UiDrawablesOf(World& world) {
  return world.Statics<UiDrawables>();
}

}  // namespace knoll
