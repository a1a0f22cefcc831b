/*
 * Deactivates its own object at start unless the china flag is set.
 */
#include "shell/PrivacyPolicyButton.h"

#include "engine/Object.h"
#include "shell/LocalizasionState.h"

namespace knoll {

void PrivacyPolicyButton::Started() {
  if (!LocalizasionStatics().china) object().SetActive(false);
}

}  // namespace knoll
