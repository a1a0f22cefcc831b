#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// What the camera, the touch helpers, the widgets and the sky ask of owners that are built beside them:
/// the start-up controller's trust test and clock check, rest mode, the daily-mission panel, the seed
/// panel, the menu texts and the toast. Each owner answers here through one hook, so that a scene or a
/// test can stand in for an owner that is absent.
struct HillLinksState {
  std::function<void()> manualCheckTime;
  bool blackMode = false;
  /// Empty while no daily-mission panel exists.
  std::function<void()> showDailyMission;
  Event<> seedPanelSetCamera;
  bool seedPanelStopSlide = false;
  std::function<std::string(std::string_view)> menuText;
  std::function<void(std::string_view)> toast;
};

inline HillLinksState& HillLinks() {
  return Statics<HillLinksState>();
}

/// Time is not to be trusted: the last check disagreed, the client is too old, nothing was ever trusted, or
/// the device clock lies before the last trusted time or more than an hour after it.
bool TimeIsWrong();
/// Asks the start-up controller for a clock check.
void AskForClockCheck();
/// Rest mode is on: the camera and the effects pause.
bool RestModeOn();
/// A daily-mission panel exists.
bool HasDailyMission();
/// Asks it to open; it decides itself whether it does.
void ShowDailyMission();
/// The menu text of a key in the language of the run; the key itself while no table is loaded.
std::string MenuText(std::string_view key);
/// The toast with a short message.
void ShowToast(std::string_view text);

}  // namespace knoll
