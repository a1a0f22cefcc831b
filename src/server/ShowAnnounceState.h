#pragma once

#include <string>

namespace knoll {

/// What the announcement board publishes for the run.
struct ShowAnnounceState {
  /// The id of the current announcement, or "temp" for the announcement of the day.
  std::string currentAnnId;
};

}  // namespace knoll
