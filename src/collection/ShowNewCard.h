#pragma once

#include <string>
#include <vector>

#include "collection/ShopBoxMoveState.h"
#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Sprite.h"

namespace knoll {

struct Card;
class UiButton;
class UiImage;
class UiRect;
class UiText;

/// The new-cards panel: it opens on the back of a card, each tap turns over the next new card, and the tap
/// after the last one slides the panel away. Every touch leaves a sparkle where it lands.
class ShowNewCard : public Component {
 public:
  static constexpr float kSlideStep = 100;
  static constexpr float kSlidEnd = -3000;

  // Scene data.
  Ref<Object> newCardPanel;
  Ref<Object> beChoosedCard;
  std::string newCardsAudio = "Sound/cards-new";
  std::string frog = "Sound/card-flip";
  /// The template of the sparkle left where a finger touches the panel.
  std::string star = "Cards/touchStar";
  /// Optional: the number of new cards.
  Ref<UiText> amount;
  /// Optional: the lettering of the card turned over, its tree's name and its Latin name.
  Ref<UiText> treeName;
  Ref<UiText> latinName;

  Ref<UiButton> button;
  Ref<UiImage> image;
  Sprite defaultSprite;
  /// The card now shown; -1 before the first tap.
  int index = -1;
  Ref<UiRect> rectP;

  void Created() override;
  void Step() override;
  void Deactivated() override;
  void Destroyed() override;

  void On();
  void NextCard();
  void Finish();
  Routine ClosePanel();

 private:
  void ReleaseLottery();
  void PlaceStar(glm::vec2 screen);
  void ClearStars();
  /// Letters the card with its tree's names, or leaves the back blank.
  void Letter(const Card* card);

  Subscription haveNewCards_, clicked_;
  RoutineId closing_ = 0;
  LotteryHold lottery_;
  std::vector<Ref<Object>> stars_;
};

}  // namespace knoll
