#pragma once

#include <functional>
#include <string>
#include <vector>

#include "collection/ChangeGiftWithMrfState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "garden/Objects.h"

namespace knoll {

class UiButton;

/// Gifts to the merchant: which the player may give, taking the one given, and handing over his return
/// gift when his thanks end. A gift that was paid is returned at the latest when the scene or the game ends.
class ChangeGiftWithMrf : public Component {
 public:
  // Scene data.
  Ref<Object> gift_panel;
  Ref<UiButton> sendWater_button;
  Ref<UiButton> sendBirdSong_button;
  Ref<UiButton> sendFruitHeart_button;
  Ref<UiButton> sendStarNote_button;
  Ref<UiButton> gift_button;

  /// The stored gift record split at ';'.
  std::vector<std::string> giveGift_date;
  bool haveGift = false;

  void Started() override;
  void Destroyed() override;

  void Check();
  void ShowPanel();
  void SendWater();
  void SendBirdSong();
  void SendFruitHeart();
  void SendStarNote();
  void AlreadyGiveGift();

  // The return gifts.
  void OneCard();
  void OneBottle();
  void OneFruitCard();
  void CardOrBottle();
  void OneStarSeed();
  void OneMoonSeed();

 private:
  /// Takes the cost, notes the gift and lets the merchant thank the player; the return follows his line.
  void Give(Objects cost, int amount, const std::string& line, void (ChangeGiftWithMrf::*returnGift)());
  void ReturnWhenHisLineEnds(void (ChangeGiftWithMrf::*returnGift)());
  void AddCardOf(int species);

  Subscription objectsChange_, returnGift_, open_;
  std::vector<Subscription> sends_;
  void (ChangeGiftWithMrf::*pending_)() = nullptr;
};

}  // namespace knoll
