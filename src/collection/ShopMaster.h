#pragma once

#include <functional>
#include <string>

#include "collection/ShopMasterState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "platform/store/DateTime.h"

namespace knoll {

class ShopBoxMove;
class UiButton;

/// The merchant's daily lottery: whether one is possible today, the two offers that the day's species
/// make, the box that opens for the offer taken, and the gift he leaves on an evening he missed the player.
class ShopMaster : public Component {
 public:
  /// Builds an object under the parent and returns it: the scene's templates.
  using Template = std::function<Object&(Object& parent)>;

  // Scene data.
  Template shopBox;
  Ref<Object> shopBox_canvas;
  Template mrfLeftCard;
  Ref<UiButton> gift_button1;
  Ref<UiButton> gift_button2;

  std::string gift_one;
  std::string gift_two;

  void Created() override;
  void Destroyed() override;

  /// The six species of the day are known and no lottery was taken on today's UTC+8 day.
  static bool TodayCouldLottery();
  /// Stores the lottery date as the calendar text of this date.
  static void SetLotteryDate(const platform::DateTime& date);

  void SetButton();
  /// Opens a box when a lottery is possible today and stores the date; the box, or null.
  ShopBoxMove* ShowShop();
  void SaveLotteryDate();
  void LightAndCard();
  void RandomCards();
  void Cards();
  void Lights();
  void OpenMrfCard();
  void Gift_LeftByMrf();

 private:
  /// Takes the offer of that key.
  void Offer(const std::string& offer);
  /// Opens the box and sets the picks of the offer of that key.
  void OpenBox(const std::string& offer);

  Subscription click1_, click2_, leftClick_;
  Ref<Object> leftCard_;
};

}  // namespace knoll
