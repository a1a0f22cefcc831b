/*
 * Builds the lottery box and the note for a gift left behind, both as full-screen shades that are
 * returned switched on. The box holds two pages over the same sheet, six cards and five lights;
 * the cards show first, and ShopBoxMove gets both pages and the tip line. Each card or light
 * carries its own choosing component, while a row at the foot of the page has hidden slots for the
 * picks. Both builders batch their work, so the components start with their fields filled.
 */
#include <array>

#include "collection/CardFlip.h"
#include "collection/ChooseCard.h"
#include "collection/ChooseLight.h"
#include "collection/ShopBoxMove.h"
#include "collection/ShowChoosedCard.h"
#include "collection/ShowChoosedLight.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"
#include "scenes/collection/MerchantPanels.h"

namespace knoll {
namespace {

constexpr glm::vec2 kBoxSize{1160, 1760};
constexpr glm::vec2 kTipAt{0, 720};
constexpr glm::vec2 kTipSize{1000, 150};
constexpr float kTipFont = 62;
// Six face-down cards in two rows of three, each back in the colour of its cloth. A picked card turns over
// to its face, the tree's name lettered in the blank foot of the picture.
constexpr glm::vec2 kCardSize{330, 462};
// From centre to centre. With cards of 330 by 462 this leaves gaps of 30 across and 28 down.
constexpr glm::vec2 kCardStep{360, 490};
constexpr float kCardsTop = 390;
constexpr glm::vec2 kCardNameAt{0, -150};
constexpr glm::vec2 kCardNameSize{290, 96};
constexpr float kCardNameFont = 34;
constexpr std::array<Color, 6> kCardColours = {Color::Hex(0xe8b4a8), Color::Hex(0xb8d0a0),
                                               Color::Hex(0xa8c4dc), Color::Hex(0xecd494),
                                               Color::Hex(0xc8b4dc), Color::Hex(0xf0c890)};
// The row of what was picked, along the foot of the box.
constexpr int kSlots = 5;
constexpr glm::vec2 kSlotSize{120, 168};
constexpr float kSlotStep = 150;
// Centre of the row of picks. A card slot reaches up to -366, below the lower cards, which end at
// -331, and down to -534, just above the names at -540.
constexpr float kRowY = -450;
// The names of the picked trees, one a line: room for five.
constexpr glm::vec2 kNamesAt{0, -705};
constexpr glm::vec2 kNamesSize{1000, 330};
constexpr float kNamesFont = 50;
// Five light boxes: two rows, the lucky ones lettered with a question mark.
constexpr int kLights = 5;
constexpr glm::vec2 kLightSize{260, 260};
// Three above and two below, the lower pair set half a step in, at -170 and 170 under gaps centred
// on the same values.
constexpr std::array<glm::vec2, kLights> kLightAt = {
    glm::vec2{-340, 380}, glm::vec2{0, 380}, glm::vec2{340, 380}, glm::vec2{-170, 60}, glm::vec2{170, 60}};
// Read by the same index as the places above, so the two lists must be changed together. Lights 1,
// 3 and 5 are the lucky ones.
constexpr std::array<bool, kLights> kLucky = {true, false, true, false, true};
constexpr glm::vec2 kSignSize{130, 130};
constexpr float kShadeAlpha = 0.5f;

constexpr glm::vec2 kNoteSize{1000, 1000};
constexpr glm::vec2 kNoteParcelAt{0, 250};
constexpr glm::vec2 kNoteParcelSize{300, 232};
constexpr glm::vec2 kNoteTextAt{0, -110};
constexpr glm::vec2 kNoteTextSize{860, 380};
constexpr glm::vec2 kNoteOpenAt{0, -380};
constexpr glm::vec2 kNoteOpenSize{380, 140};

// Fills the page of cards and gives it to ShopBoxMove. It stays switched on, so it is the page
// seen first.
void CardsPage(World& world, Object& box, ShopBoxMove& move) {
  Object& page = widgets::Fill(world, box, "cards");
  for (int i = 0; i < 6; ++i) {
    // The column is i % 3 and the row i / 3. Card 0 lands at {-360, 390} and card 5 at {360,
    // -100}.
    const glm::vec2 at{(static_cast<float>(i % 3) - 1) * kCardStep.x,
                       kCardsTop - static_cast<float>(i / 3) * kCardStep.y};
    // The target names count from 1, "box-card1" to "box-card6", but myIndex below counts from 0.
    // Keep the two apart when looking a card up.
    UiButton& card =
        widgets::Button(world, page, "box-card" + std::to_string(i + 1), "Cards/back", at, kCardSize);
    // The button's own image serves as both back and face: CardFlip gets this same image, so there
    // is no second picture to keep in step.
    UiImage& face = *card.object().Get<UiImage>();
    face.color = kCardColours[static_cast<std::size_t>(i)];
    card.object().Add<ChooseCard>().myIndex = i;
    CardFlip& flip = card.object().Add<CardFlip>();
    flip.face = &face;
    flip.name = &widgets::Lettering(world, card.object(), "name", kCardNameAt, kCardNameSize, kCardNameFont);
    // Hidden while the card lies face down, as the name would give the tree away.
    flip.name->object().SetActive(false);
  }
  Object& row = widgets::Node(world, page, "picked", {0, kRowY}, {kBoxSize.x, kSlotSize.y});
  ShowChoosedCard& shown = row.Add<ShowChoosedCard>();
  for (int i = 0; i < kSlots; ++i) {
    // Five slots centred on the row, at -300, -150, 0, 150 and 300.
    Object& slot =
        widgets::Picture(world, row, "slot" + std::to_string(i), "Cards/back",
                         {(static_cast<float>(i) - (kSlots - 1) / 2.0f) * kSlotStep, 0}, kSlotSize);
    slot.SetActive(false);
    // Added from left to right, so the index in the list is also the place in the row.
    shown.cards.push_back(slot.Get<UiImage>());
  }
  // A child of the page and not of the row, so its position is measured from the middle of the
  // page.
  shown.showCardsNames = &widgets::Lettering(world, page, "names", kNamesAt, kNamesSize, kNamesFont);
  move.cardsPanel = &page;
}

void LightsPage(World& world, Object& box, ShopBoxMove& move) {
  Object& page = widgets::Fill(world, box, "lights");
  for (int i = 0; i < kLights; ++i) {
    const auto index = static_cast<std::size_t>(i);
    UiButton& light = widgets::Button(world, page, "box-light" + std::to_string(i + 1), "Panels/wood",
                                      kLightAt[index], kLightSize);
    // The same mark goes on every light, lucky or not; the difference is carried by me_luck.
    widgets::Lettering(world, light.object(), "mark", {0, 0}, kLightSize, widgets::kTitleSize).SetText("?");
    light.object().Add<ChooseLight>().me_luck = kLucky[index];
  }
  Object& row = widgets::Node(world, page, "won", {0, kRowY}, {kBoxSize.x, kSignSize.y});
  ShowChoosedLight& shown = row.Add<ShowChoosedLight>();
  for (int i = 0; i < kSlots; ++i) {
    Object& slot =
        widgets::Picture(world, row, "slot" + std::to_string(i), "Objects/StarLight",
                         {(static_cast<float>(i) - (kSlots - 1) / 2.0f) * kSlotStep, 0}, kSignSize);
    slot.SetActive(false);
    shown.signs.push_back(slot.Get<UiImage>());
  }
  // Switched off because it covers the same area as the cards. ShopBoxMove holds both pages and
  // can change from one to the other.
  page.SetActive(false);
  move.lightPanel = &page;
}

}  // namespace

Object& BuildLotteryBox(World& world, Object& canvas) {
  // Keeps the parts from starting until the return, which matters for ShopBoxMove: it is added
  // before the text and the pages it refers to are made.
  World::Batch batch(world);
  Object& shade = widgets::Fill(world, canvas, "LotteryBox");
  shade.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  // The box rises and leaves with its shade, and goes whole when it is done.
  ShopBoxMove& move = shade.Add<ShopBoxMove>();
  Object& box = widgets::Panel(world, shade, "box", "Panels/paper", {0, 0}, kBoxSize);
  move.shopText = &widgets::Lettering(world, box, "tip", kTipAt, kTipSize, kTipFont);
  CardsPage(world, box, move);
  LightsPage(world, box, move);
  // The shade is returned and not the sheet, because ShopBoxMove sits on it and removing it takes
  // the whole box along.
  return shade;
}

// A single sheet with a parcel, a text and one button. No click handler is attached to the button
// here; it can be found by its target "left-gift-open".
Object& BuildLeftGiftNote(World& world, Object& canvas) {
  World::Batch batch(world);
  Object& shade = widgets::Fill(world, canvas, "LeftGiftNote");
  shade.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  Object& note = widgets::Panel(world, shade, "note", "Panels/paper", {0, 0}, kNoteSize);
  widgets::Picture(world, note, "parcel", "Cast/merchant/parcel", kNoteParcelAt, kNoteParcelSize);
  widgets::MenuText(world, note, "words", "l-leftgift", kNoteTextAt, kNoteTextSize);
  widgets::TextButton(world, note, "left-gift-open", "b-open", kNoteOpenAt, kNoteOpenSize);
  return shade;
}

}  // namespace knoll
