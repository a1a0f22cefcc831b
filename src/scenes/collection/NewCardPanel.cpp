#include "collection/ShowNewCard.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/GardenTemplates.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"

namespace knoll {
namespace {

// A card fills most of the width, so that its drawing can be studied: 480 by 672 pictures, shown larger.
constexpr glm::vec2 kCardSize{900, 1260};
constexpr glm::vec2 kFrameSize{960, 1320};
constexpr glm::vec2 kCardAt{0, 80};
// The call to turn the cards over lies under the card: above it hangs the announcement bubble, pale
// through the shade, and white words across it could not be read. Two lines fit, for languages whose
// call is long.
constexpr glm::vec2 kTitleAt{0, -720};
constexpr glm::vec2 kTitleSize{1160, 260};
constexpr glm::vec2 kAmountAt{0, -920};
constexpr glm::vec2 kAmountSize{300, 120};
// The number alone could be anything: a line beneath it says that it counts the cards of this opening.
constexpr glm::vec2 kAmountLabelAt{0, -1025};
constexpr glm::vec2 kAmountLabelSize{800, 90};
// Deep enough that the words of a panel left open below (the lottery box's list) cannot be read through it.
constexpr float kShadeAlpha = 0.95f;
// The lettering sits in the blank foot of the picture, as on a printed card.
constexpr glm::vec2 kNameAt{0, -360};
constexpr glm::vec2 kNameSize{760, 120};
constexpr float kNameFont = 76;
constexpr glm::vec2 kLatinAt{0, -470};
constexpr glm::vec2 kLatinSize{760, 80};
constexpr float kLatinFont = 44;

// A touch leaves a small warm star that shows for a moment and fades.
constexpr glm::vec2 kTouchStarSize{170, 170};
constexpr Color kTouchStarGlow{1, 0.93f, 0.62f, 1};
constexpr float kTouchStarFadeSpeed = 6;
constexpr float kTouchStarShown = 0.25f;

Object& BuildTouchStar(World& world) {
  return widgets::Flash(world, "touchStar", "Sky/star",
                        {kTouchStarSize, kTouchStarGlow, kTouchStarFadeSpeed, kTouchStarShown});
}

}  // namespace

Object& BuildNewCardPanel(World& world, Object& canvas) {
  Object& panel = widgets::Fill(world, canvas, "NewCardPanel");
  // The shade takes every press, so the hill below stays still while the cards are turned over.
  panel.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));

  UiText& title =
      widgets::MenuText(world, panel, "title", "t-newcards", kTitleAt, kTitleSize, widgets::kTitleSize);
  title.color = widgets::kPaper;

  Object& frame = widgets::Node(world, panel, "Chosen", kCardAt, kFrameSize);
  UiImage& glow = frame.Add<UiImage>();
  glow.SetSprite("Panels/paper");
  glow.raycastTarget = false;
  frame.SetActive(false);

  // It opens face down, on the back of a card.
  UiButton& card = widgets::Button(world, panel, "new-card", "Cards/back", kCardAt, kCardSize);
  Object& amountNode = widgets::Node(world, panel, "amount", kAmountAt, kAmountSize);
  UiText& amount = amountNode.Add<UiText>();
  amount.fontSize = widgets::kTitleSize;
  amount.color = widgets::kPaper;
  amount.align = TextAlign::Center;
  widgets::MenuText(world, panel, "amount-label", "t-newcards-amount", kAmountLabelAt, kAmountLabelSize)
      .color = widgets::kPaper;

  RegisterTemplate(world, "Cards/touchStar", BuildTouchStar);
  ShowNewCard& show = card.object().Add<ShowNewCard>();
  show.newCardPanel = &panel;
  show.beChoosedCard = &frame;
  show.amount = &amount;
  show.treeName = &widgets::Lettering(world, card.object(), "name", kNameAt, kNameSize, kNameFont);
  show.latinName = &widgets::Lettering(world, card.object(), "latin", kLatinAt, kLatinSize, kLatinFont);

  panel.SetActive(false);
  return panel;
}

}  // namespace knoll
