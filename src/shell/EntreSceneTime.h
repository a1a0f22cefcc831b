#pragma once

#include "engine/Services.h"
#include "platform/store/DeviceClock.h"
#include "shell/EntreSceneState.h"

namespace knoll {

/// Time is wrong unless the last clock check agreed, the client is the latest, a trusted time was recorded
/// and at most an hour has passed on the device since it.
inline bool WrongTime() {
  const EntreSceneState& entre = EntreStatics();
  if (!entre.realTime || !entre.latestVersion || entre.boardTime.IsZero()) return true;
  const double hours = Platform().clock->LocalNow().HoursSince(entre.lastRealTime);
  return hours < 0 || hours > 1;
}

}  // namespace knoll
