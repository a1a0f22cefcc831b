/*
 * Builds the deck viewer: a large card between two shaded stacks, with its buttons, answer tips,
 * question panel and challenge, under one dark fill that starts hidden. The builder makes the
 * widgets and hands their addresses to ShowCard and QA, which do the work at run time. Previous
 * and next taps go to ShowCard::NextCard, while close and the tips just switch objects off. Parts
 * made later lie over parts made earlier, so the order of the calls decides what covers what. The
 * two tips must exist before the question panel, which passes them on to QA.
 */
#include <array>

#include "collection/CardRotate.h"
#include "collection/NoCardSign.h"
#include "collection/ObserveCard.h"
#include "collection/QA.h"
#include "collection/ShowCard.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"

namespace knoll {
namespace {

constexpr float kShadeAlpha = 0.72f;
constexpr glm::vec2 kTitleAt{0, 1130};
constexpr glm::vec2 kTitleSize{1100, 180};
// The card fills most of the width, so its drawing can be studied; its neighbours peek out behind it.
constexpr glm::vec2 kCardAt{0, 120};
constexpr glm::vec2 kCardSize{820, 1148};
// Sideways distance from one stacked card to the next, so three of them reach 34, 68 and 102 past
// the card's edge.
constexpr float kStackStep = 34;
// Darkening for each step back in the stack: the three cards get brightness 0.84, 0.68 and 0.52.
constexpr float kStackShade = 0.16f;
constexpr glm::vec2 kNameAt{0, -330};
constexpr glm::vec2 kNameSize{700, 110};
constexpr float kNameFont = 70;
constexpr glm::vec2 kLatinAt{0, -430};
constexpr glm::vec2 kLatinSize{700, 80};
constexpr float kLatinFont = 42;
constexpr glm::vec2 kBadgeAt{330, 500};
constexpr glm::vec2 kBadgeSize{170, 110};
constexpr float kBadgeFont = 60;
constexpr glm::vec2 kSignSize{160, 160};
constexpr float kSignX = 520;
constexpr float kSignY = 900;
constexpr float kStepY = -640;
constexpr glm::vec2 kStepSize{170, 170};
constexpr float kStepX = 440;
constexpr glm::vec2 kTurnAt{0, -640};
constexpr glm::vec2 kTurnSize{360, 140};
constexpr glm::vec2 kCloseAt{0, -1100};
constexpr glm::vec2 kCloseSize{360, 140};
constexpr glm::vec2 kEmptyAt{0, 120};
constexpr glm::vec2 kEmptySize{900, 400};
// With a height of 300 the tip spans -1030 to -730, which fits between the foot of the turn button
// at -710 and the top of the close button at -1030.
constexpr glm::vec2 kTipAt{0, -880};
constexpr glm::vec2 kTipSize{1100, 300};

// The question panel.
constexpr glm::vec2 kSheetSize{1180, 1640};
constexpr glm::vec2 kAskedCardAt{-360, 520};
constexpr glm::vec2 kAskedCardSize{300, 420};
constexpr glm::vec2 kQuestionAt{170, 520};
constexpr glm::vec2 kQuestionSize{680, 380};
constexpr float kQuestionFont = 62;
// The two answers stand at -280 and 280. At 500 wide their inner edges are at -30 and 30, leaving
// a gap of 60.
constexpr float kChoiceX = 280;
constexpr float kChoiceY = -160;
constexpr glm::vec2 kChoiceSize{500, 500};
// Measured from the middle of the answer button: the mark's outer edges reach 245 of the 250 half
// width, so it sits in the lower right corner.
constexpr glm::vec2 kMarkAt{170, -170};
constexpr glm::vec2 kMarkSize{150, 150};
constexpr glm::vec2 kCountAt{0, -620};
constexpr glm::vec2 kCountSize{1000, 110};
constexpr glm::vec2 kObservedSize{1100, 1540};

// Makes the three neighbours on one side of the card. The direction is -1 for the left and 1 for
// the right, and it is multiplied into the offset. Index 0 of the result is the card nearest the
// middle, whatever order they are made in.
std::array<Ref<Object>, 3> Stack(World& world, Object& panel, const std::string& side, float direction) {
  std::array<Ref<Object>, 3> stack;
  // The farthest image first, so that the nearer ones lie over it.
  for (int i = 2; i >= 0; --i) {
    // For the left side and i = 2 this is -34 * 3 = -102 from the card's centre, the farthest of
    // the three.
    const glm::vec2 at = kCardAt + glm::vec2(direction * kStackStep * static_cast<float>(i + 1), 0);
    Object& image = widgets::Picture(world, panel, side + std::to_string(i), "Panels/cloth", at, kCardSize);
    const float shade = 1 - kStackShade * static_cast<float>(i + 1);
    image.Get<UiImage>()->color = {shade, shade, shade, 1};
    image.Add<CardRotate>();
    // Stored by distance and not by order of making, so readers of the array can count outward
    // from the card.
    stack[static_cast<std::size_t>(i)] = &image;
  }
  return stack;
}

// A sign above the card, made of text alone with no image or button. It starts hidden, and
// ShowCard receives it to switch it.
Object& Arrow(World& world, Object& panel, const std::string& name, const std::string& mark, float x) {
  Object& sign = widgets::Node(world, panel, name, {x, kSignY}, kSignSize);
  UiText& text = sign.Add<UiText>(mark, widgets::kTitleSize);
  text.color = widgets::kPaper;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  sign.SetActive(false);
  return sign;
}

/// A tip after an answer: a paper strip over the deck that a tap puts away. Its words are the menu's text
/// of the key, or written when the answer is given.
Object& AnswerTip(World& world, Object& panel, const std::string& target, const std::string& key = "") {
  UiButton& tip = widgets::Button(world, panel, target, "Panels/paper", kTipAt, kTipSize);
  const glm::vec2 size = kTipSize - glm::vec2(80, 40);
  // Without a key the child "words" is left blank for the code that gives the answer. With a key
  // the menu's text fills it at once.
  if (key.empty())
    widgets::Lettering(world, tip.object(), "words", {0, 0}, size, widgets::kBodySize);
  else
    widgets::MenuText(world, tip.object(), "words", key, {0, 0}, size);
  // The handler keeps a Ref and tests it, so a tap does nothing once the tip is gone.
  OnClick(tip, [hide = Ref<Object>(&tip.object())] {
    if (hide) hide->SetActive(false);
  });
  tip.object().SetActive(false);
  return tip.object();
}

// One answer of the question. The button's own image is returned for QA to use, and the two marks
// hang under it as hidden children named "right" and "wrong", so those names must stay as they are
// for anyone who looks them up.
UiImage& Choice(World& world, Object& sheet, const std::string& target, float x) {
  UiButton& button = widgets::Button(world, sheet, target, "Panels/paper", {x, kChoiceY}, kChoiceSize);
  Object& right = widgets::Picture(world, button.object(), "right", "Buttons/ok", kMarkAt, kMarkSize);
  right.SetActive(false);
  Object& wrong = widgets::Picture(world, button.object(), "wrong", "Buttons/close", kMarkAt, kMarkSize);
  wrong.SetActive(false);
  return *button.object().Get<UiImage>();
}

// Lays out the question and wires it to QA. The tips come from outside because they belong to the
// deck, not to this panel. Only the count and the enlarged card are switched off here; the panel
// itself is left on.
void QuestionPanel(World& world, Object& deck, Object& rightTip, Object& wrongTip) {
  Object& panel = widgets::Fill(world, deck, "QuestionPanel");
  panel.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  Object& sheet = widgets::Panel(world, panel, "sheet", "Panels/paper", {0, 0}, kSheetSize);
  UiButton& asked = widgets::Button(world, sheet, "qa-card", "Panels/cloth", kAskedCardAt, kAskedCardSize);
  UiText& question = widgets::Lettering(world, sheet, "question", kQuestionAt, kQuestionSize, kQuestionFont);
  UiImage& choice1 = Choice(world, sheet, "choice1", -kChoiceX);
  UiImage& choice2 = Choice(world, sheet, "choice2", kChoiceX);
  UiText& count = widgets::Lettering(world, sheet, "count", kCountAt, kCountSize, widgets::kBodySize);
  count.object().SetActive(false);

  // The asked card, enlarged to be studied; a tap puts it back.
  UiButton& observed = widgets::Button(world, panel, "qa-observe", "Panels/cloth", {0, 0}, kObservedSize);
  // ObserveCard gets the small card's image as its source, so the enlarged view needs no picture
  // of its own from this builder.
  observed.object().Add<ObserveCard>().beCopiedImage = asked.object().Get<UiImage>();
  OnClick(observed, [hide = Ref<Object>(&observed.object())] {
    if (hide) hide->SetActive(false);
  });
  observed.object().SetActive(false);
  // Wired after the enlarged card is made, since the handler needs a reference to it.
  OnClick(asked, [show = Ref<Object>(&observed.object())] {
    if (show) show->SetActive(true);
  });

  // Added once the widgets exist, because QA takes plain addresses of them. A new widget for QA
  // must be made above this point.
  QA& qa = panel.Add<QA>();
  qa.questionText = &question;
  qa.card = asked.object().Get<UiImage>();
  qa.choice1 = &choice1;
  qa.choice2 = &choice2;
  qa.rightRewardTip = &rightTip;
  qa.WrongGiftTip = &wrongTip;
  qa.challengeCount = &count;
}

}  // namespace

Object& BuildDeckPanel(World& world, Object& canvas) {
  // Holds back the creation of the parts until the function returns. By then the fields of
  // ShowCard and QA are set and the panel is already switched off.
  World::Batch batch(world);
  Object& panel = widgets::Fill(world, canvas, "DeckPanel");
  panel.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  widgets::MenuText(world, panel, "title", "b-deck", kTitleAt, kTitleSize, widgets::kTitleSize).color =
      widgets::kPaper;

  // Both stacks come before the card, so the card covers their inner parts and only the shaded
  // edges show.
  const auto left = Stack(world, panel, "left", -1);
  const auto right = Stack(world, panel, "right", 1);
  UiButton& card = widgets::Button(world, panel, "card", "Panels/cloth", kCardAt, kCardSize);
  card.object().Add<CardRotate>();
  // A child of the card, so the number moves and turns together with it.
  Object& badge = widgets::Picture(world, card.object(), "NumberImage", "Panels/paper", kBadgeAt, kBadgeSize);
  widgets::Lettering(world, badge, "Number", {0, 0}, kBadgeSize, kBadgeFont);

  // Shares the card's centre at {0, 120}, so the notice appears where a card would be.
  UiText& empty = widgets::MenuText(world, panel, "empty", "t-deckempty", kEmptyAt, kEmptySize);
  empty.color = widgets::kPaper;
  NoCardSign& sign = empty.object().Add<NoCardSign>();

  UiButton& turn = widgets::TextButton(world, panel, "deck-turn", "b-reverse", kTurnAt, kTurnSize);
  UiButton& previous =
      widgets::Button(world, panel, "deck-prev", "Panels/paper", {-kStepX, kStepY}, kStepSize);
  widgets::Lettering(world, previous.object(), "mark", {0, 0}, kStepSize, widgets::kTitleSize).SetText("‹");
  UiButton& next = widgets::Button(world, panel, "deck-next", "Panels/paper", {kStepX, kStepY}, kStepSize);
  widgets::Lettering(world, next.object(), "mark", {0, 0}, kStepSize, widgets::kTitleSize).SetText("›");
  UiButton& close = widgets::TextButton(world, panel, "deck-close", "b-close", kCloseAt, kCloseSize);
  OnClick(close, [hide = Ref<Object>(&panel)] {
    if (hide) hide->SetActive(false);
  });

  // Sits on the card's own object, next to CardRotate. The lines below must fill its fields before
  // the batch ends.
  ShowCard& show = card.object().Add<ShowCard>();
  show.cardLeft = left;
  show.cardRight = right;
  show.leftSign = &Arrow(world, panel, "leftSign", "‹‹", -kSignX);
  show.rightSign = &Arrow(world, panel, "rightSign", "››", kSignX);
  show.noCardSign = &sign.object();
  // The turn button gets no click handler in this function; ShowCard is given the button itself.
  show.rangeReset = &turn;
  show.treeName = &widgets::Lettering(world, card.object(), "name", kNameAt, kNameSize, kNameFont);
  show.latinName = &widgets::Lettering(world, card.object(), "latin", kLatinAt, kLatinSize, kLatinFont);
  // A local Ref that both handlers copy, so they stay valid after this function has returned and
  // can tell when the viewer is gone.
  const Ref<ShowCard> viewer = &show;
  OnClick(previous, [viewer] {
    if (viewer) viewer->NextCard(false);
  });
  OnClick(next, [viewer] {
    if (viewer) viewer->NextCard(true);
  });

  // No key here, so the words of the right answer's tip are written later. The wrong answer's tip
  // has a fixed text.
  Object& rightTip = AnswerTip(world, panel, "qa-right");
  Object& wrongTip = AnswerTip(world, panel, "qa-wrong", "t-answerwrong");
  QuestionPanel(world, panel, rightTip, wrongTip);
  // Comes after the question panel and before the switch-off, so the challenge lies on top of the
  // deck and is hidden with it.
  BuildChallenge(world, panel);
  panel.SetActive(false);
  return panel;
}

}  // namespace knoll
