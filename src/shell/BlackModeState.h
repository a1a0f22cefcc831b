#pragma once

#include "engine/Handle.h"

namespace knoll {

class BlackMode;

/// What rest mode publishes: while it is on, sounds, effects and the camera pause.
struct BlackModeState {
  Ref<BlackMode> instance;
  bool blackMode = false;
  /// Rest mode may not start.
  bool wake = false;
  /// This rest began at 22 h with a star tree: the early night counts down.
  bool earlyNight = false;
};

}  // namespace knoll
