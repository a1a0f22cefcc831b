/*
 * Turns by frame time, so 0.1 seconds at the default rate gives -9 degrees.
 */
#include "shell/Rotation.h"

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

void Rotation::Step() {
  Object& self = object();
  self.SetLocalRotation(self.LocalRotation() + degreesPerSecond * static_cast<float>(world().Time().delta));
}

}  // namespace knoll
