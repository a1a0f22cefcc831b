#pragma once

namespace knoll {

/// What the seed exchange publishes for the run.
struct ChangeSeedDataState {
  /// The number of seed depots; the server's count replaces it when above 10.
  int max_depot = 100;
};

}  // namespace knoll
