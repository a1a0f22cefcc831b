#pragma once

#include <optional>

#include "engine/World.h"
#include "platform/store/Random.h"

namespace knoll {

/// What the animals of the hill share for the run.
struct WildlifeState {
  /// The dragon fish has come in this run.
  bool dragonfish = false;
  /// Fish in the pool now.
  int num = 0;
  /// Butterflies on the hill now, read by the flowers that send them out.
  int count = 0;
  /// What the butterflies draw from, a stream of their own (see ButterflyChance).
  std::optional<platform::Random> butterflyChance;
};

inline WildlifeState& WildlifeStatics() {
  return Statics<WildlifeState>();
}

}  // namespace knoll
