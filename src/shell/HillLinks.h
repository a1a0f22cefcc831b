#pragma once

#include <functional>

#include "engine/World.h"

namespace knoll {

/// What the camera asks of the daily-mission panel, which is built beside it: the panel answers here, so
/// that a scene or a test can stand in for it while it is absent.
struct HillLinksState {
  /// Opens the daily-mission panel when it may; empty while there is no such panel.
  std::function<void()> showDailyMission;
};

inline HillLinksState& HillLinks() {
  return Statics<HillLinksState>();
}

}  // namespace knoll
