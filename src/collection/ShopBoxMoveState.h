#pragma once

namespace knoll {

/// What the merchant's box publishes for the run.
struct ShopBoxMoveState {
  /// A lottery box or the new-cards panel is open; hour cards and the visitors' report wait for it.
  bool lotteryTime = false;
};

}  // namespace knoll
