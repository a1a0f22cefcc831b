#pragma once

#include <functional>

#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// What the camera and the draggable images ask of the daily-mission panel and the seed panel, which are
/// built beside them. Each of those owners answers here, so that a scene or a test can stand in for one
/// that is absent.
struct HillLinksState {
  /// Opens the daily-mission panel when it may; empty while there is no such panel.
  std::function<void()> showDailyMission;
  /// The seed panel asks for the view of the whole hill.
  Event<> seedPanelSetCamera;
  /// The seed panel forbids sliding its song button.
  bool seedPanelStopSlide = false;
};

inline HillLinksState& HillLinks() {
  return Statics<HillLinksState>();
}

}  // namespace knoll
