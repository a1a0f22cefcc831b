/*
 * Counts active sub-panels in one shared number, so allowGravity returns only when the last
 * closes. Each also releases its own StopMoveCamera on activation and engages it again on
 * deactivation.
 */
#include "shell/ReAllowMoveCamera.h"

#include "shell/ScreenFit.h"
#include "shell/StopMoveCamera.h"

namespace knoll {

void ReAllowMoveCamera::Activated() {
  ++Statics<ReAllowMoveCameraState>().stop_G_count;
  ScreenFitStatics().allowGravity = false;
  if (sc) sc->DisableStep();
}

void ReAllowMoveCamera::Deactivated() {
  if (--Statics<ReAllowMoveCameraState>().stop_G_count <= 0) ScreenFitStatics().allowGravity = true;
  if (sc) sc->EnableStep();
}

}  // namespace knoll
