/*
 * Fetches the Screen that the renderer writes and cameras read.
 */
#include "engine/render/Screen.h"

#include "engine/World.h"

namespace knoll {

Screen& ScreenOf(World& world) {
  return world.Statics<Screen>();
}

}  // namespace knoll
