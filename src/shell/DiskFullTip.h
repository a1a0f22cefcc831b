#pragma once

#include <cstdint>

#include "engine/Component.h"

namespace knoll {

/// Tells the player, once for each spell of a full disk, that the hill could not be saved, so that they can
/// make room before anything is lost.
class DiskFullTip : public Component {
 public:
  void Step() override;
};

/// The spells of a full disk the player has been told of in this run, across scenes.
struct DiskFullTipState {
  std::uint64_t toldSpells = 0;
};

}  // namespace knoll
