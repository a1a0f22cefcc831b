#pragma once

#include <optional>

#include "engine/Event.h"
#include "engine/World.h"
#include "garden/MushroomRules.h"

namespace knoll {

/// What the mushrooms, their sowing area and their window share for the run.
struct MushroomState {
  /// Game time of the latest pop: one pop a frame.
  double clickone = -1;
  /// The list was saved after a birth or a leave.
  bool saving = false;
  /// The kinds the sowing area loaded for the sowing under way.
  std::optional<MushroomKinds> growKinds;
  /// The kinds as the window's toggles know them, and which toggles differ from them.
  std::optional<MushroomKinds> unlockMushroom;
  MushroomKinds change{};
  /// The toggles were applied; a patch is to be sown.
  Event<> Unlocked;
  Event<> SowChampigon;
  /// How many mushrooms the latest sowing recorded.
  int lastSown = 0;
};

inline MushroomState& MushroomStatics() {
  return Statics<MushroomState>();
}

/// The saved kinds, or none when the key is absent or unreadable.
std::optional<MushroomKinds> LoadMushroomKinds();
void SaveMushroomKinds(const MushroomKinds& kinds);

}  // namespace knoll
