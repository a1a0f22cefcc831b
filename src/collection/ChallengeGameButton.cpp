/*
 * Hides its own object at start unless realTime is set and the device's local day is a challenge
 * day.
 */
#include "collection/ChallengeGameButton.h"

#include "collection/ChallengeRules.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "platform/store/DeviceClock.h"
#include "shell/EntreSceneState.h"

namespace knoll {

void ChallengeGameButton::Started() {
  if (!EntreStatics().realTime || !IsChallengeDay(Platform().clock->LocalNow())) object().SetActive(false);
}

}  // namespace knoll
