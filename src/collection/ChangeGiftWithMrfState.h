#pragma once

#include "engine/World.h"

namespace knoll {

/// What the gift exchange publishes for the run.
struct ChangeGiftWithMrfState {
  /// A gift may be given now: the merchant offers his gift button on his closing line.
  bool allow_sendGift = false;
  /// A return gift is due when the merchant's line ends.
  bool gift_inResturn = false;
};

inline ChangeGiftWithMrfState& GiftStatics() {
  return Statics<ChangeGiftWithMrfState>();
}

}  // namespace knoll
