#pragma once

#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

class MRFsay;

/// What the merchant publishes for the run. He is on the hill while his instance's object is active, and
/// other features read his state there and speak through him.
struct MRFsayState {
  Ref<MRFsay> instance;
};

inline MRFsayState& MRFsayStatics() {
  return Statics<MRFsayState>();
}

}  // namespace knoll
