#pragma once

#include <string>

#include "engine/Handle.h"

namespace knoll {

class ChangeSeedData;

/// What the seed exchange publishes for the run.
struct ChangeSeedDataState {
  Ref<ChangeSeedData> instance;
  /// The number of seed depots; the server's count replaces it when above 10.
  int max_depot = 100;
  /// The player's one-character public name; "" until set.
  std::string player_name;
  /// Refusals of the merchant's trigger in a row; past ten the name may be given anew.
  int resetNameCount = 0;
};

}  // namespace knoll
