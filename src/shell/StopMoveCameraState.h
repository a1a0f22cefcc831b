#pragma once

#include "engine/World.h"

namespace knoll {

/// The open-menu count: while a panel is open the camera neither pans, zooms nor drifts.
struct StopMoveCameraState {
  int openMenus = 0;
  bool menusOn = false;
};

inline StopMoveCameraState& StopMoveCameraStatics() {
  return Statics<StopMoveCameraState>();
}

}  // namespace knoll
