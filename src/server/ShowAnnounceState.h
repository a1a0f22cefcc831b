#pragma once

#include <string>

#include "engine/Handle.h"

namespace knoll {

class ShowAnnounce;

/// What the announcement bubble publishes for the run.
struct ShowAnnounceState {
  Ref<ShowAnnounce> instance;
  /// The id of the current announcement; "temp" while the dated announcement of the day waits to be said,
  /// "temp_sayed" once it has been; "" until known.
  std::string currentAnnId;
};

}  // namespace knoll
