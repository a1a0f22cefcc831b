#pragma once

#include "engine/Component.h"
#include "engine/World.h"

namespace knoll {

/// The open-menu counter of the run: while a menu or a drag is open the camera neither pans, zooms nor
/// drifts, and the back key does nothing.
struct StopMoveCameraState {
  bool menusOn = false;
  int count = 0;
};

inline StopMoveCameraState& StopMoveCameraStatics() {
  return Statics<StopMoveCameraState>();
}

/// On a panel that freezes the camera while it is shown.
class StopMoveCamera : public Component {
 public:
  void Activated() override { EnableStep(); }
  void Deactivated() override { DisableStep(); }

  virtual void EnableStep();
  virtual void DisableStep();
};

/// One more menu or drag is open.
void OpenOneMenu();
/// One fewer; at none or below the camera moves again.
void CloseOneMenu();

}  // namespace knoll
