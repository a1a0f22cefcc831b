#pragma once

#include <array>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

class ShowCard;
class UiButton;
class UiImage;
class UiText;

/// What the deck viewer publishes for the run.
struct ShowCardState {
  Ref<ShowCard> instance;
  /// The index of the shown card in the deck; it outlives the viewer.
  int cardIndexNow = 0;
};

inline ShowCardState& ShowCardStatics() {
  return Statics<ShowCardState>();
}

/// The deck viewer: one card of each picture at a time, with a badge for pictures owned more than once and
/// the neighbours stacked on both sides. A swipe slides through the deck, slowing step by step; a tap on
/// the card asks its question.
class ShowCard : public Component {
 public:
  /// A swipe counts once its speed and its travel pass these squared lengths in screen pixels.
  static constexpr float kSwipeSpeed = 10;
  static constexpr float kSwipeTravel = 200;
  static constexpr int kLongestSlide = 9;
  static constexpr int kSlideBoost = 4;

  // Scene data.
  std::array<Ref<Object>, 3> cardLeft;
  std::array<Ref<Object>, 3> cardRight;
  Ref<Object> leftSign;
  Ref<Object> rightSign;
  Ref<Object> noCardSign;
  Ref<UiButton> rangeReset;
  /// The card's lettering: its tree's names, and the question it will ask.
  Ref<UiText> treeName;
  Ref<UiText> latinName;

  Ref<UiImage> image;
  Ref<UiButton> button_me;
  Ref<Object> count_obj;
  Ref<UiText> countText;
  bool stopChangeCard = false;
  bool corou = false;
  int runTimes = 0;
  bool direction_right = true;
  bool allowSildeCheck = true;
  bool allowUpdate = true;
  bool ranging = false;
  bool turnover = false;

  void Created() override;
  void Activated() override;
  void Deactivated() override;
  void LateStep() override;
  void Destroyed() override;

  void ShowNowCard();
  void NextCard(bool right);
  void GoOnNextCartQuestion();
  void CardToQuestion();
  void ReRangeCard();
  void KeepTurnOver();

 private:
  void SlideCards();
  void StopCard();
  void HideSigns();
  Routine ChangeCard();
  void Letter();

  Subscription haveNewCards_, clicked_, reRange_;
  RoutineId slide_ = 0;
  /// The finger travelled since it went down: its release is a swipe, not a tap on the card.
  bool travelled_ = false;
};

}  // namespace knoll
