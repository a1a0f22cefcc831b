#pragma once

#include "engine/World.h"

namespace knoll {

/// Day or night on the hill, as the sky publishes it.
struct TimeOnHillState {
  bool day = true;
  bool sunRiseOrSeting = false;
};

inline TimeOnHillState& TimeOnHillStatics() {
  return Statics<TimeOnHillState>();
}

}  // namespace knoll
