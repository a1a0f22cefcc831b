#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class StopMoveCamera;

/// How many open panels stop the tilt drift.
struct ReAllowMoveCameraState {
  int stop_G_count = 0;
};

/// A sub-panel that lets the camera move again inside a panel that freezes it, and stops the tilt drift
/// while it is shown.
class ReAllowMoveCamera : public Component {
 public:
  Ref<StopMoveCamera> sc;

  void Activated() override;
  void Deactivated() override;
};

}  // namespace knoll
