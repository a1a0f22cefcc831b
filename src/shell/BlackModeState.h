#pragma once

#include <optional>

#include "engine/Handle.h"

namespace knoll {

class BlackMode;

/// How far a rest had counted when its hill was loaded anew under it.
struct RestSoFar {
  bool earlyNight = false;
  bool starTree = false;
  bool starPrize = false;
  int minutes = 0;
  int awayphone_count = 0;
  int rewards = 0;
};

/// What rest mode publishes: while it is on, sounds, effects and the camera pause.
struct BlackModeState {
  Ref<BlackMode> instance;
  bool blackMode = false;
  /// Rest mode may not start.
  bool wake = false;
  /// This rest began at 22 h with a star tree: the early night counts down.
  bool earlyNight = false;
  /// A rest whose hill the clock check of a new day loaded anew while the player was away: the new hill
  /// rests on from where it stood, so that the night is paid once, on waking.
  std::optional<RestSoFar> carried;
};

}  // namespace knoll
