#pragma once

#include <memory>
#include <string>

#include "collection/Card.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "shell/ReadCsv.h"

namespace knoll {

class QA;
class UiButton;
class UiImage;
class UiText;

/// What the card questions publish for the run.
struct QAState {
  Ref<QA> instance;
  /// The last card answered; the seed's name reads it.
  std::shared_ptr<Card> beObservedCard;
  /// A card was answered in this run.
  bool todayAnswered = false;
};

inline QAState& QAStatics() {
  return Statics<QAState>();
}

/// The question panel: a question about the card's tree and two pictures to answer it. A right answer gives
/// a seed of that tree, a wrong one a drop of water, and the card is spent either way; during the weekend
/// challenge the answers also score it.
class QA : public ReadCsv {
 public:
  static constexpr std::string_view kTable = "qa";
  /// The answer pictures are drawn this much larger than their own size.
  static constexpr float kChoiceScale = 1.67f;

  // Scene data.
  Ref<UiText> questionText;
  Ref<UiImage> card;
  Ref<UiImage> choice1;
  Ref<UiImage> choice2;
  Ref<Object> rightRewardTip;
  Ref<Object> WrongGiftTip;
  std::string right_clip = "Sound/answer-right";
  std::string wrong_clip = "Sound/answer-wrong";
  Ref<UiText> challengeCount;

  Ref<UiButton> button1;
  Ref<UiButton> button2;
  Ref<Object> right1, right2, wrong1, wrong2;
  std::string question, answer1, answer2, real_answer;
  std::shared_ptr<Card> mycard;
  bool used = false;
  bool right = false;
  bool autoNextQuestion = false;

  void SetUp() override;
  void Created() override;
  void Activated() override;
  void Deactivated() override;
  void Destroyed() override;

  /// Asks one of the card's questions; a card that asks none is neither asked nor spent.
  void GetQuestion(std::shared_ptr<Card> myCard);
  void ChooseAnswer1();
  void ChooseAnswer2();
  void SetAutoNextQuestion(bool turn_on);
  std::shared_ptr<Card> CurrentCard() const;

 private:
  void Answer(const std::string& chosen, const Ref<Object>& rightMark, const Ref<Object>& wrongMark);
  void SpendCard();
  void Tip();
  void NextQuestion();
  void ChallengeRight();
  void ChallengeWrong();

  Subscription click1_, click2_;
};

}  // namespace knoll
