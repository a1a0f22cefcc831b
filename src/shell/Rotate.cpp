/*
 * Scales each turn by frame time, keeping the speed independent of frame rate.
 */
#include "shell/Rotate.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

void Rotate::Step() {
  object().SetLocalRotation(object().LocalRotation() + speed * static_cast<float>(world().Time().delta));
}

}  // namespace knoll
