/*
 * Hides the object after a delay that each new activation starts afresh.
 */
#include "shell/InvokeDisable.h"

#include "engine/Object.h"

namespace knoll {

void InvokeDisable::Activated() {
  CancelLater("Hide");
  Later("Hide", seconds, [this] { object().SetActive(false); });
}

}  // namespace knoll
