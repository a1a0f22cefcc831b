/*
 * Fetches the record that cameras and the renderer share through the world.
 */
#include "engine/render/Drawables.h"

#include "engine/World.h"

namespace knoll {

Drawables& DrawablesOf(World& world) {
  return world.Statics<Drawables>();
}

}  // namespace knoll
