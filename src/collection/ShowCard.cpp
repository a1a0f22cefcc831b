/*
 * Shows the deck one card at a time and turns fingers into movement through it. LateStep reads the
 * slide and starts, speeds up or stops the ChangeCard routine, which steps the shared card index
 * and redraws through ShowNowCard. A tap that was no swipe hands the current card to the question
 * panel, which calls back here to redraw or move on. The deck and the index live in shared state,
 * so other code can change them between frames and ShowNowCard has to bring the index back into
 * range.
 */
#include "collection/ShowCard.h"

#include <algorithm>

#include "collection/CardMasterState.h"
#include "collection/CardRotate.h"
#include "collection/DeckRules.h"
#include "collection/NoCardSign.h"
#include "collection/QA.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/Tree.h"
#include "platform/device/Log.h"
#include "shell/ReadTreeCsv.h"
#include "shell/Slide.h"

namespace knoll {
namespace {

float Squared(glm::vec2 v) {
  return glm::dot(v, v);
}

void Shown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void ShowCard::Created() {
  ShowCardState& state = ShowCardStatics();
  if (state.instance && state.instance.get() != this) {
    platform::Log("ShowCard重复");
    world().Destroy(*this);
    return;
  }
  state.instance = this;
  image = object().Get<UiImage>();
  button_me = object().Get<UiButton>();
  if (button_me) clicked_ = button_me->onClick.Subscribe([this] { CardToQuestion(); });
  if (rangeReset) reRange_ = rangeReset->onClick.Subscribe([this] { ReRangeCard(); });
  if (Object* badge = object().FindChild("NumberImage")) {
    count_obj = badge;
    if (Object* number = badge->FindChild("Number")) countText = number->Get<UiText>();
  }
}

void ShowCard::Activated() {
  // The subscription lasts only while the viewer is active; the redraw that follows catches up on
  // cards that came in the meantime.
  haveNewCards_ = CardStatics().HaveNewCards.Subscribe([this] { ShowNowCard(); });
  ShowNowCard();
  stopChangeCard = false;
}

void ShowCard::Deactivated() {
  haveNewCards_.Reset();
  HideSigns();
  // A stopped routine never reaches its own last lines, so the signs, the handle and corou are
  // reset here instead.
  if (slide_) StopRoutine(std::exchange(slide_, 0));
  corou = false;
}

void ShowCard::Destroyed() {
  clicked_.Reset();
  reRange_.Reset();
  if (ShowCardStatics().instance.get() == this) ShowCardStatics().instance = nullptr;
}

void ShowCard::ShowNowCard() {
  const CardList& deck = CardStatics().different_cards;
  int& index = ShowCardStatics().cardIndexNow;
  if (deck.empty()) {
    if (button_me) button_me->SetInteractable(false);
    if (image) image->SetEnabled(false);
    for (const auto& left : cardLeft) Shown(left, false);
    for (const auto& right : cardRight) Shown(right, false);
    if (noCardSign)
      if (auto* sign = noCardSign->Get<NoCardSign>()) sign->Show();
    Shown(count_obj, false);
    Letter();
    return;
  }
  if (button_me) button_me->SetInteractable(true);
  if (image) image->SetEnabled(true);
  // This is where the index is put right, whether a slide stepped past an end or the deck became
  // shorter. The empty deck has already returned, so a valid index exists.
  index = ClampCardIndex(index, static_cast<int>(deck.size()));
  const Card& card = *deck[static_cast<std::size_t>(index)];
  if (image) image->sprite = card.GetMySprite();
  const auto same = CardStatics().sameCards.find(card.my_image_path);
  // A card without an entry counts as one copy; the badge shows from two copies up.
  const int owned = same == CardStatics().sameCards.end() ? 1 : same->second;
  Shown(count_obj, owned > 1);
  if (countText) countText->SetText("×" + std::to_string(owned));
  if (index <= kStackImages)
    for (int i = 0; i < kStackImages; ++i)
      Shown(cardLeft[static_cast<std::size_t>(i)], LeftImageShown(i, index));
  // In a deck of 10 at index 7, two cards remain to the right.
  const int toTheRight = static_cast<int>(deck.size()) - 1 - index;
  for (int i = 0; i < kStackImages; ++i)
    Shown(cardRight[static_cast<std::size_t>(i)], RightImageShown(i, toTheRight));
  Letter();
}

// Reads the deck at the shared index without a check of its own, so it must follow the clamp in
// ShowNowCard. An empty deck clears both names.
void ShowCard::Letter() {
  const CardList& deck = CardStatics().different_cards;
  const bool any = !deck.empty();
  const std::string species =
      any ? std::string(TreeName(deck[static_cast<std::size_t>(ShowCardStatics().cardIndexNow)]->my_tree))
          : "";
  if (treeName) treeName->SetText(any ? ReadTreeCsv::TreeName(species) : "");
  if (latinName) latinName->SetText(any ? ReadTreeCsv::TreeLatinName(species) : "");
}

void ShowCard::LateStep() {
  if (!allowUpdate) return;
  const InputSystem* input = InputSystem::Of(world());
  if (!input || input->Fingers().empty()) return;
  const Finger& finger = input->Fingers().front();
  const SlideState& slide = SlideStatics();
  // travelled_ keeps its value after the finger lifts, until the next press, because the button's
  // click reads it in CardToQuestion.
  if (finger.phase == FingerPhase::Began) travelled_ = false;
  // Both limits are compared with squared lengths: a slide of 30 by 40 counts as 2500, not 50.
  if (Squared(slide.distance) > kSwipeTravel) travelled_ = true;
  // A finger held still on the screen brakes a running slide.
  if (finger.phase == FingerPhase::Stationary && corou) StopCard();
  // Lifting the finger arms the check and a new press disarms it, so a swipe is judged on release
  // and not while the finger is still moving.
  if (finger.phase == FingerPhase::Ended) allowSildeCheck = true;
  if (!allowSildeCheck) return;
  if (finger.phase == FingerPhase::Began) {
    allowSildeCheck = false;
    return;
  }
  if (Squared(slide.speed) <= kSwipeSpeed) return;
  // A negative x speed leads to higher indices, as if the cards were pulled along with the finger.
  const bool towardsRight = slide.speed.x < 0;
  // A swipe against a running slide only stops it; turning back takes another swipe.
  if (corou && towardsRight != direction_right) {
    StopCard();
    allowSildeCheck = false;
    return;
  }
  if (Squared(slide.distance) > kSwipeTravel) {
    direction_right = towardsRight;
    allowSildeCheck = false;
    SlideCards();
  }
}

void ShowCard::SlideCards() {
  Shown(rightSign, direction_right);
  Shown(leftSign, !direction_right);
  if (!corou) {
    runTimes = 0;
    slide_ = StartRoutine(ChangeCard());
  } else {
    // Another swipe the same way lowers the running count, which leaves the slide more steps and
    // gives the step time a smaller count to work from.
    runTimes -= kSlideBoost;
  }
}

Routine ShowCard::ChangeCard() {
  corou = true;
  stopChangeCard = false;
  CardRotate::CallRotate();
  const CardList& deck = CardStatics().different_cards;
  int& index = ShowCardStatics().cardIndexNow;
  // Starting from 0, an undisturbed slide makes at most kLongestSlide + 1 steps. The deck is a
  // reference, so one emptied during a wait ends the loop.
  while (runTimes <= kLongestSlide && !stopChangeCard && !deck.empty()) {
    ++runTimes;
    index += direction_right ? 1 : -1;
    // The index may be one past an end for a moment; in a deck of 5 a step from 4 gives 5, and
    // this call puts it back to 4 before the card is read.
    ShowNowCard();
    co_await RealSeconds(SlideStepSeconds(runTimes));
    if (index <= 0 || index >= static_cast<int>(deck.size()) - 1) break;
  }
  co_await NextFrame();
  CardRotate::CallRotateBack();
  HideSigns();
  corou = false;
  slide_ = 0;
}

void ShowCard::StopCard() {
  HideSigns();
  stopChangeCard = true;
  // corou stays set for up to 0.2 seconds, unless ChangeCard finishes first, so the tap that stops
  // a slide does not also ask a question.
  Later("AllowCorou", 0.2, [this] { corou = false; });
}

void ShowCard::HideSigns() {
  Shown(leftSign, false);
  Shown(rightSign, false);
}

void ShowCard::NextCard(bool right) {
  StopCard();
  int& index = ShowCardStatics().cardIndexNow;
  // At either end the clamp keeps the index in place, so moving on from the last card stays on it.
  index = ClampCardIndex(index + (right ? 1 : -1), static_cast<int>(CardStatics().different_cards.size()));
  ShowNowCard();
}

void ShowCard::GoOnNextCartQuestion() {
  NextCard(true);
  const CardList& deck = CardStatics().different_cards;
  if (deck.empty()) return;
  if (QA* qa = QAStatics().instance.get())
    qa->GetQuestion(deck[static_cast<std::size_t>(ShowCardStatics().cardIndexNow)]);
}

void ShowCard::CardToQuestion() {
  // A swipe that began on the card slides the deck; only a tap asks.
  if (travelled_ || corou) return;
  const CardList& deck = CardStatics().different_cards;
  if (deck.empty()) return;
  if (QA* qa = QAStatics().instance.get())
    qa->GetQuestion(deck[static_cast<std::size_t>(ShowCardStatics().cardIndexNow)]);
}

// Reverses the deck but leaves the index where it is, so another card comes into view: in a deck
// of 5 at index 1, the card that was at 3. Decks of fewer than three cards stay as they are.
// turnover records that the order is reversed, and QA::SpendCard relies on it after the deck is
// rebuilt.
void ShowCard::ReRangeCard() {
  CardList& deck = CardStatics().different_cards;
  if (ranging || deck.size() < 3) return;
  ranging = true;
  std::reverse(deck.begin(), deck.end());
  ShowNowCard();
  turnover = !turnover;
  ranging = false;
}

void ShowCard::KeepTurnOver() {
  if (!turnover) return;
  ReRangeCard();
  // ReRangeCard has just flipped the flag to false, though the deck is now turned, so it is set
  // again. For a deck too small to turn, it simply stays true.
  turnover = true;
}

}  // namespace knoll
