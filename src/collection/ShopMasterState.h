#pragma once

#include <string>

#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class ShopMaster;

/// What the lottery publishes for the run.
struct ShopMasterState {
  Ref<ShopMaster> instance;
  /// The date of the last lottery as the calendar text writes it; "" when there was none.
  std::string lotteryDate;
  /// The date was read from the temp document in this run.
  bool loaded = false;
};

inline ShopMasterState& ShopStatics() {
  return Statics<ShopMasterState>();
}

}  // namespace knoll
