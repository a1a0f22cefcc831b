/*
 * Lets callers use hooks that may be unset, giving each an answer of its own when empty, and
 * judges whether the device clock agrees with the last real time.
 */
#include "shell/HillLinks.h"

#include "engine/Services.h"
#include "platform/store/DeviceClock.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

constexpr double kTrustHours = 1;

}  // namespace

bool TimeIsWrong() {
  const EntreSceneState& entre = EntreStatics();
  if (!entre.realTime || !entre.latestVersion || entre.boardTime.IsZero()) return true;
  // From 0 to 1 hour past the last real time passes: 0.5 is accepted, while -0.1 (a clock set
  // back) and 1.5 count as wrong.
  const double hours = Platform().clock->LocalNow().HoursSince(entre.lastRealTime);
  return hours < 0 || hours > kTrustHours;
}

void AskForClockCheck() {
  if (HillLinks().manualCheckTime) HillLinks().manualCheckTime();
}

bool RestModeOn() {
  return HillLinks().blackMode;
}

bool HasDailyMission() {
  return static_cast<bool>(HillLinks().showDailyMission);
}

void ShowDailyMission() {
  if (HasDailyMission()) HillLinks().showDailyMission();
}

std::string MenuText(std::string_view key) {
  return HillLinks().menuText ? HillLinks().menuText(key) : std::string(key);
}

void ShowToast(std::string_view text) {
  if (HillLinks().toast && !text.empty()) HillLinks().toast(text);
}

}  // namespace knoll
