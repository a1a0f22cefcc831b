/*
 * Runs the new-cards panel from the HaveNewCards event until it has slid away. On opens it on the
 * blank back and holds the lottery; each tap then goes to NextCard, which moves through the shared
 * newCards list. The tap past its end goes to Finish, which empties the list and starts ClosePanel
 * to slide the panel off, release the lottery and hide it.
 */
#include "collection/ShowNewCard.h"

#include "collection/CardMasterState.h"
#include "collection/ShopBoxMoveState.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/GardenTemplates.h"
#include "garden/Tree.h"
#include "shell/ReadTreeCsv.h"
#include "shell/SoundMaster.h"

namespace knoll {

void ShowNewCard::Created() {
  image = object().Get<UiImage>();
  if (image) defaultSprite = image->sprite;
  button = object().Get<UiButton>();
  if (button) clicked_ = button->onClick.Subscribe([this] { NextCard(); });
  haveNewCards_ = CardStatics().HaveNewCards.Subscribe([this] { On(); });
  // An event also reaches hidden subscribers, so On can still be called and show the object again.
  object().SetActive(false);
  if (newCardPanel) rectP = newCardPanel->Get<UiRect>();
}

void ShowNewCard::Step() {
  const InputSystem* input = InputSystem::Of(world());
  if (input && input->PointerDown()) PlaceStar(input->PointerPosition());
}

void ShowNewCard::PlaceStar(glm::vec2 screen) {
  if (!newCardPanel || !rectP) return;
  Object* sparkle = InstantiateUnder(world(), star, *newCardPanel);
  if (!sparkle) return;
  const Canvas* canvas = Canvas::Of(object());
  // The touch goes from screen pixels to canvas units and then into the panel's own frame, because
  // the sparkle is the panel's child.
  if (UiRect* rect = sparkle->Get<UiRect>())
    rect->anchoredPosition = rectP->Frame().LocalPoint(canvas ? canvas->FromScreen(screen) : screen);
  stars_.push_back(sparkle);
}

void ShowNewCard::ClearStars() {
  for (const Ref<Object>& sparkle : stars_)
    if (sparkle) world().Destroy(*sparkle);
  stars_.clear();
}

void ShowNewCard::On() {
  // New cards may come while the panel is still sliding away. Left running, the old ClosePanel
  // would hide the reopened panel and release its hold.
  if (closing_) StopRoutine(closing_);
  closing_ = 0;
  if (rectP) rectP->anchoredPosition = {0, 0};
  SoundMaster::PlayAudio(1, {newCardsAudio});
  index = -1;
  Letter(nullptr);
  if (newCardPanel) newCardPanel->SetActive(true);
  if (beChoosedCard) beChoosedCard->SetActive(true);
  object().SetActive(true);
  if (button) button->SetInteractable(true);
  if (amount) amount->SetText(std::to_string(CardStatics().newCards.size()));
  lottery_.Hold();
}

void ShowNewCard::NextCard() {
  const CardList& cards = CardStatics().newCards;
  ++index;
  // Starting from -1, two new cards give 0 and 1 on the first two taps; the third gives 2, which
  // is past the end and closes the panel.
  if (index >= static_cast<int>(cards.size())) {
    Finish();
    return;
  }
  SoundMaster::PlayAudio(1, {frog});
  const Card& card = *cards[static_cast<std::size_t>(index)];
  if (image) image->sprite = card.GetMySprite();
  Letter(&card);
}

void ShowNewCard::Letter(const Card* card) {
  const std::string species = card ? std::string(TreeName(card->my_tree)) : "";
  if (treeName) treeName->SetText(card ? ReadTreeCsv::TreeName(species) : "");
  if (latinName) latinName->SetText(card ? ReadTreeCsv::TreeLatinName(species) : "");
}

void ShowNewCard::Finish() {
  // The button stays off until On enables it, so a tap during the slide cannot start a second
  // ClosePanel.
  if (button) button->SetInteractable(false);
  CardStatics().newCards.clear();
  index = 0;
  closing_ = StartRoutine(ClosePanel());
}

Routine ShowNewCard::ClosePanel() {
  // From 0, steps of 100 a frame reach -3000 after 30 frames, which ends the loop.
  while (rectP && rectP->anchoredPosition.x > kSlidEnd) {
    rectP->anchoredPosition.x -= kSlideStep;
    co_await NextFrame();
  }
  closing_ = 0;
  if (image) image->sprite = defaultSprite;
  Letter(nullptr);
  if (rectP) rectP->anchoredPosition = {0, 0};
  // The clearing up comes before the hiding, since a routine ends when its object is hidden.
  ReleaseLottery();
  ClearStars();
  if (newCardPanel) newCardPanel->SetActive(false);
  object().SetActive(false);
}

void ShowNewCard::Deactivated() {
  // The panel may go with its scene or the game while it is open: the boxes and the hour cards must not
  // wait for it for ever.
  ReleaseLottery();
}

void ShowNewCard::Destroyed() {
  haveNewCards_.Reset();
  clicked_.Reset();
}

void ShowNewCard::ReleaseLottery() {
  lottery_.Release();
}

}  // namespace knoll
