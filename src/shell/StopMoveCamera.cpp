/*
 * Counts menus as they open and close, so with two open, closing one leaves menusOn set until the
 * other closes too.
 */
#include "shell/StopMoveCamera.h"

namespace knoll {

void OpenOneMenu() {
  StopMoveCameraState& menus = StopMoveCameraStatics();
  ++menus.count;
  menus.menusOn = true;
}

void CloseOneMenu() {
  StopMoveCameraState& menus = StopMoveCameraStatics();
  if (--menus.count <= 0) menus.menusOn = false;
}

void StopMoveCamera::EnableStep() {
  OpenOneMenu();
}

void StopMoveCamera::DisableStep() {
  CloseOneMenu();
}

}  // namespace knoll
