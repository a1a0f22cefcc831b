#pragma once

#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// What the sky sign publishes for the run.
struct SunnyMagicState {
  /// A light cleared the winter sky over snow cover: the snow melts.
  Event<> FangQing;
};

}  // namespace knoll
