#pragma once

#include <memory>
#include <string>
#include <vector>

#include "garden/PlantRecords.h"

namespace knoll {

/// What hill sharing publishes for the run about the neighbour's hill that is shown.
struct SaveCloudMasterState {
  /// The visited hill's id.
  std::string neighbor_id;
  /// The visited hill's flowers.
  std::vector<std::shared_ptr<SunflowerInfo>> neighbor_flowers;
};

}  // namespace knoll
