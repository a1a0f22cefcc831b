#pragma once

namespace knoll {

/// What rest mode publishes: while it is on, sounds, effects and the camera pause.
struct BlackModeState {
  bool blackMode = false;
};

}  // namespace knoll
