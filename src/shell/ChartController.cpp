/*
 * Hands the speaker and its offset to the speech box, and asks again after `kRetry` while no box
 * exists.
 */
#include "shell/ChartController.h"

#include "engine/World.h"
#include "shell/DialogBox.h"

namespace knoll {

void ChartController::Follow() {
  DialogBox* box = Statics<DialogBoxState>().instance.get();
  if (!box) {
    Later("Follow", kRetry, [this] { Follow(); });
    return;
  }
  box->ReceivePosition(object(), offsetX, offsetY);
}

}  // namespace knoll
