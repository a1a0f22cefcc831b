#pragma once

#include <string>

namespace knoll {

/// What the seed exchange publishes for the run.
struct ChangeSeedDataState {
  /// The number of seed depots; the server's count replaces it when above 10.
  int max_depot = 100;
  /// The player's one-character public name; "" until set.
  std::string player_name;
};

}  // namespace knoll
