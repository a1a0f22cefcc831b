/*
 * Runs one question at a time. GetQuestion draws a question from the card's entries and shows the
 * panel; a button press goes to Answer, which settles the reward, spends the card, scores a
 * running challenge and sets a timer for Tip. Tip swaps the panel for the right or wrong notice,
 * and in automatic mode NextQuestion then sends the card viewer on to another card, which leads
 * back to GetQuestion. A pledge above zero is what marks a running challenge.
 */
#include "collection/QA.h"

#include "collection/AddCard.h"
#include "collection/CardMaster.h"
#include "collection/ChallengeGame.h"
#include "collection/ChallengeGameState.h"
#include "collection/DeckRules.h"
#include "collection/MenuFormat.h"
#include "collection/ShowCard.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/PopState.h"
#include "garden/SeedMaster.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/ReadTreeCsv.h"
#include "shell/SoundMaster.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr double kRightTipDelay = 0.6;
constexpr double kWrongTipDelay = 1;
constexpr double kNextQuestionDelay = 1;
constexpr float kRightVolume = 0.45f;
constexpr float kWrongVolume = 0.2f;
constexpr int kHundred = 100;

Ref<Object> Child(const Ref<UiImage>& choice, std::string_view name) {
  return choice ? choice->object().FindChild(name) : nullptr;
}

void Shown(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

}  // namespace

void QA::SetUp() {
  // The table name has to be in place before the base class sets itself up.
  fileName = kTable;
  ReadCsv::SetUp();
}

void QA::Created() {
  QAState& state = QAStatics();
  if (state.instance && state.instance.get() != this) {
    platform::Log("销毁重复脚本！");
    world().Destroy(*this);
    // A duplicate leaves before it registers, reads the table or subscribes to the buttons.
    return;
  }
  state.instance = this;
  SetUp();
  // The panel waits hidden until a card is asked.
  object().SetActive(false);
  if (choice1) button1 = choice1->object().Get<UiButton>();
  if (choice2) button2 = choice2->object().Get<UiButton>();
  right1 = Child(choice1, "right");
  wrong1 = Child(choice1, "wrong");
  right2 = Child(choice2, "right");
  wrong2 = Child(choice2, "wrong");
  if (button1) click1_ = button1->onClick.Subscribe([this] { ChooseAnswer1(); });
  if (button2) click2_ = button2->onClick.Subscribe([this] { ChooseAnswer2(); });
}

void QA::Activated() {
  used = false;
  // With allowUpdate off, ShowCard::LateStep ignores the fingers, so a swipe cannot change the
  // card behind the question. Deactivated turns it on again.
  if (ShowCard* viewer = ShowCardStatics().instance.get()) viewer->allowUpdate = false;
}

void QA::Deactivated() {
  if (ShowCard* viewer = ShowCardStatics().instance.get()) viewer->allowUpdate = true;
}

void QA::Destroyed() {
  click1_.Reset();
  click2_.Reset();
  // Only the registered panel clears the entry; a duplicate on its way out leaves the first one in
  // place.
  if (QAStatics().instance.get() == this) QAStatics().instance = nullptr;
}

void QA::GetQuestion(std::shared_ptr<Card> myCard) {
  if (!myCard) return;
  AddCard* cards = Statics<AddCardState>().instance.get();
  std::vector<CardQuestion> questions;
  if (cards)
    for (const std::string& entry : cards->GetQAFromCard(*myCard)) {
      CardQuestion asked;
      if (ReadQuestionEntry(entry, asked)) questions.push_back(asked);
    }
  // A card whose row names no question cannot be answered, so it is kept.
  if (questions.empty()) {
    platform::Log("卡片没有问题：" + myCard->my_image_path);
    return;
  }
  // The card is taken over only once a question was found, so a card without one leaves the panel
  // and the earlier question as they were.
  mycard = std::move(myCard);
  const CardQuestion& asked =
      questions[static_cast<std::size_t>(Platform().random->Integer(0, static_cast<int>(questions.size())))];
  // The strings are copied into members because the list they come from ends with this call, while
  // the answer arrives later.
  question = asked.question;
  answer1 = asked.answer1;
  answer2 = asked.answer2;
  real_answer = asked.real_answer;
  object().SetActive(true);
  // Activated clears this too, but it does not run when the panel was already active.
  used = false;
  if (card) card->sprite = mycard->GetMySprite();
  if (questionText)
    questionText->SetText(GetStringByIdAndName(question, LanguageName(LocalizasionStatics().langue), true));
  for (auto [choice, answer] : {std::pair{choice1, answer1}, std::pair{choice2, answer2}}) {
    if (!choice) continue;
    choice->SetSprite("QA/" + answer);
    // The rectangle follows the new sprite, so it must be set after SetSprite: a picture 100
    // pixels wide is drawn 167 wide.
    if (auto* rect = choice->object().Get<UiRect>()) rect->size = choice->sprite.PixelSize() * kChoiceScale;
  }
  for (const Ref<Object>& mark : {right1, right2, wrong1, wrong2}) Shown(mark, false);
  // The score shows only while a challenge runs.
  if (challengeCount && ChallengeStatics().pledge <= 0) challengeCount->object().SetActive(false);
}

void QA::ChooseAnswer1() {
  Answer(answer1, right1, wrong1);
}

void QA::ChooseAnswer2() {
  Answer(answer2, right2, wrong2);
}

void QA::Answer(const std::string& chosen, const Ref<Object>& rightMark, const Ref<Object>& wrongMark) {
  // The panel stays on screen until Tip hides it, so both buttons can still be pressed after an
  // answer; used lets only the first press count. Without a card there is nothing to answer.
  if (used || !mycard) return;
  used = true;
  QAStatics().beObservedCard = mycard;
  right = chosen == real_answer;
  const bool challenging = ChallengeStatics().pledge > 0;
  if (right) {
    Shown(rightMark, true);
    platform::Log("正确！");
    if (SeedMaster* seeds = SeedStatics().instance.get()) seeds->AddOneSeed(mycard->my_tree);
    // The text is filled in now, while the notice itself waits for Tip 0.6 seconds later.
    if (rightRewardTip)
      if (auto* text = rightRewardTip->GetInChildren<UiText>(true))
        text->SetText(ReadMenuCsv::GetContent("tip-answerRight") + "\n" + ReadMenuCsv::GetContent("tip-get") +
                      ReadMenuCsv::GetContent("tip-oneseed") +
                      ReadTreeCsv::TreeName(TreeName(mycard->my_tree)) + ReadMenuCsv::GetContent("tip-seed"));
    // Spending comes before ChallengeRight, whose empty-deck test must see the deck as it stands
    // after this card.
    SpendCard();
    Later("Tip", kRightTipDelay, [this] { Tip(); });
    SoundMaster::PlayAudioStandard(kRightVolume, {right_clip});
    if (challenging) ChallengeRight();
  } else {
    Shown(wrongMark, true);
    platform::Log("错误！");
    SpendCard();
    if (ObjectsMaster* objects = ObjectStatics().instance.get()) objects->AddObject(Objects::Water);
    Later("Tip", kWrongTipDelay, [this] { Tip(); });
    SoundMaster::PlayAudio(kWrongVolume, {wrong_clip});
    if (challenging) ChallengeWrong();
  }
}

void QA::SpendCard() {
  CardMasterState& cards = CardStatics();
  if (CardMaster* master = cards.instance.get()) master->DeleteCard(mycard);
  // The deck is rebuilt in order of arrival: a deck the player turned around stays turned.
  ShowCard* viewer = ShowCardStatics().instance.get();
  if (viewer && viewer->turnover) std::reverse(cards.different_cards.begin(), cards.different_cards.end());
  // ShowNowCard also clamps the card index, which may lie past the end of a deck that has just
  // become shorter.
  if (viewer) viewer->ShowNowCard();
  QAState& state = QAStatics();
  // Only the first answer of a run writes the date; later ones skip the store.
  if (!state.todayAnswered) {
    state.todayAnswered = true;
    Platform().prefs->SetString("answerCardDate", BasicMethod::DateToString(EntreStatics().lastRealTime));
  }
}

void QA::Tip() {
  Shown(right ? rightRewardTip : WrongGiftTip, true);
  // Hiding the panel runs Deactivated, which gives the viewer its swipes back.
  object().SetActive(false);
  // The panel is already inactive here, so this wait relies on timers that run on a hidden object.
  if (autoNextQuestion) Later("NextQuestion", kNextQuestionDelay, [this] { NextQuestion(); });
}

// Clears both notices, since either may be showing, and moves the viewer on. The chain stops by
// itself when the deck is empty or the next card has no question, because no panel opens then.
void QA::NextQuestion() {
  Shown(rightRewardTip, false);
  Shown(WrongGiftTip, false);
  if (ShowCard* viewer = ShowCardStatics().instance.get()) viewer->GoOnNextCartQuestion();
}

void QA::SetAutoNextQuestion(bool turn_on) {
  autoNextQuestion = turn_on;
}

// This is the card last answered, not the one being asked: GetQuestion changes mycard, and
// beObservedCard follows only in Answer. It is null until a first answer.
std::shared_ptr<Card> QA::CurrentCard() const {
  return QAStatics().beObservedCard;
}

void QA::ChallengeRight() {
  ChallengeGameState& challenge = ChallengeStatics();
  ObjectsMaster* objects = ObjectStatics().instance.get();
  // The pledge sets the size of the rewards: with a pledge of 5, each right answer adds 5
  // BirdSongs, and the one that brings the count to 5 also adds 5 FruitHeart.
  if (objects) objects->AddSomeObjectNoSave(Objects::BirdSongs, challenge.pledge);
  ++challenge.count;
  // Testing for equality pays the prize once, as the count passes the pledge; further right
  // answers go on counting without it.
  if (challenge.count == challenge.pledge) {
    Tip_Disposable::ShowMenucsv("t_winchallenge");
    if (objects) objects->AddSomeObject(Objects::FruitHeart, challenge.pledge);
  }
  if (challenge.count == kHundred) {
    Tip_Disposable::ShowMenucsv("t_100challenge");
    if (objects) objects->AddObject(Objects::EclairLight);
  }
  Statics<AddPopState>().catchpop = true;
  if (challengeCount) {
    challengeCount->SetText(
        MenuFormat("t-currentcount", {std::to_string(challenge.count), std::to_string(challenge.pledge)}));
    challengeCount->object().SetActive(true);
  }
  // With no card left to ask, the challenge ends here just as it does on a wrong answer.
  if (CardStatics().different_cards.empty()) ChallengeGame::Finish();
}

void QA::ChallengeWrong() {
  ChallengeGame::Finish();
  if (challengeCount) challengeCount->object().SetActive(false);
}

}  // namespace knoll
