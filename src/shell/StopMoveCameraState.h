#pragma once

#include "engine/World.h"

namespace knoll {

/// The open-menu counter of the run: while a menu or a drag is open the camera neither pans, zooms nor
/// drifts, and the back key does nothing.
struct StopMoveCameraState {
  int count = 0;
  bool menusOn = false;
};

inline StopMoveCameraState& StopMoveCameraStatics() {
  return Statics<StopMoveCameraState>();
}

/// One more menu or drag is open.
void OpenOneMenu();
/// One fewer; at none or below the camera moves again.
void CloseOneMenu();

}  // namespace knoll
