#pragma once

namespace knoll {

/// What rest mode publishes: while it is on, sounds, effects and the camera pause.
struct BlackModeState {
  bool blackMode = false;
  /// Rest mode keeps away while this is set.
  bool wake = false;
};

}  // namespace knoll
