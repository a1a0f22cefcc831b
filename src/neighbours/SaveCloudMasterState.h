#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/Handle.h"
#include "engine/World.h"
#include "garden/PlantRecords.h"

namespace knoll {

class SaveCloudMaster;

/// What hill sharing publishes for the run: the share of today and the last neighbour's hill that was found
/// valid, which the "Neighbor" scene shows.
struct SaveCloudMasterState {
  Ref<SaveCloudMaster> instance;
  /// The own hill id, copied at start.
  std::string seed_id;
  /// Today's prepared share: a date text, ';' and "blank" or the shared diary index.
  std::string share_info;
  /// The day's sharing work is done, so visits may start.
  bool allow_visit = false;
  TreeList neighbor_trees;
  /// The visited hill's flowers; empty when its share has none.
  std::vector<std::shared_ptr<SunflowerInfo>> neighbor_flowers;
  std::string sharedDiary;
  std::string sharedDiary_date;
  /// The visited hill's id, as its document states it.
  std::string neighbor_id;
  /// The visited player's name, at most one character.
  std::string neighbor_name;
  int neighbor_langue = 0;
};

inline SaveCloudMasterState& SaveCloudStatics() {
  return Statics<SaveCloudMasterState>();
}

}  // namespace knoll
