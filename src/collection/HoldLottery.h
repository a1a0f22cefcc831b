#pragma once

#include "collection/ShopBoxMoveState.h"
#include "engine/Component.h"

namespace knoll {

/// Holds the lottery flag while its panel shows, so the hour cards wait for the player's choice and are
/// freed however the panel goes.
class HoldLottery : public Component {
 public:
  void Activated() override { hold_.Hold(); }
  void Deactivated() override { hold_.Release(); }

 private:
  LotteryHold hold_;
};

}  // namespace knoll
