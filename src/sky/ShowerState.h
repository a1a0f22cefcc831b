#pragma once

#include "engine/World.h"

namespace knoll {

/// What the rain publishes for the run.
struct ShowerState {
  /// Rain is falling on the hill now.
  bool rainning = false;
};

inline ShowerState& ShowerStatics() {
  return Statics<ShowerState>();
}

}  // namespace knoll
