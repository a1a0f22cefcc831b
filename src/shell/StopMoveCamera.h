#pragma once

#include "engine/Component.h"
#include "shell/StopMoveCameraState.h"

namespace knoll {

/// On a panel that freezes the camera while it is shown.
class StopMoveCamera : public Component {
 public:
  void Activated() override { EnableStep(); }
  void Deactivated() override { DisableStep(); }

  virtual void EnableStep();
  virtual void DisableStep();
};

}  // namespace knoll
