#pragma once

#include "engine/World.h"

namespace knoll {

/// What the parallax of the far land publishes for the run.
struct MoveBgState {
  /// The trees of the hill shown have been placed; set by the tree placers.
  bool treesHaveBeenPlanted = false;
};

inline MoveBgState& MoveBgStatics() {
  return Statics<MoveBgState>();
}

}  // namespace knoll
