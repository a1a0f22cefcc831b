#pragma once

#include <chrono>
#include <optional>

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/store/DeviceClock.h"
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
  /// The animals' own chance, so that how they fly and swim never shifts the draws of the game's rules.
  std::optional<platform::Random> random;
};

inline WildlifeState& WildlifeStatics() {
  return Statics<WildlifeState>();
}

/// The animals' chance, seeded from the device clock the first time an animal asks for it.
inline platform::Random& WildlifeRandom() {
  std::optional<platform::Random>& random = WildlifeStatics().random;
  if (!random) {
    const auto since = Platform().clock->UtcNow().TimePoint().time_since_epoch();
    random.emplace(
        static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(since).count()));
  }
  return *random;
}

}  // namespace knoll
