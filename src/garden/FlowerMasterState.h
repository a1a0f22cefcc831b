#pragma once

#include <vector>

#include "engine/World.h"
#include "garden/PlantRecords.h"

namespace knoll {

/// What the flowers and mushrooms publish for the run.
struct FlowerMasterState {
  /// The mushrooms on the hill.
  std::vector<ChampignonInfo> all_champigons;
};

inline FlowerMasterState& FlowerStatics() {
  return Statics<FlowerMasterState>();
}

}  // namespace knoll
