#pragma once

#include "engine/World.h"

namespace knoll {

/// What the merchant's box publishes for the run.
struct ShopBoxMoveState {
  /// A lottery box, its offers or the new-cards panel is open; hour cards and the visitors' report wait for
  /// it.
  bool lotteryTime = false;
  /// How many of those are open. Each one that opens holds the flag, and it clears when the last lets go,
  /// so a panel that closes over another does not free what the other still holds.
  int holders = 0;
};

inline ShopBoxMoveState& ShopBoxStatics() {
  return Statics<ShopBoxMoveState>();
}

/// A panel that holds the lottery flag while it is open: it holds once however often it is told to.
class LotteryHold {
 public:
  void Hold() {
    if (held_) return;
    held_ = true;
    ShopBoxMoveState& state = ShopBoxStatics();
    ++state.holders;
    state.lotteryTime = true;
  }
  void Release() {
    if (!held_) return;
    held_ = false;
    ShopBoxMoveState& state = ShopBoxStatics();
    if (state.holders > 0) --state.holders;
    state.lotteryTime = state.holders > 0;
  }
  bool Held() const { return held_; }

 private:
  bool held_ = false;
};

}  // namespace knoll
