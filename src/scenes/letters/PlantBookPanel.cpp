/*
 * Builds the plant book as one modal veil that holds two kinds of view: contents pages that list
 * the species, and a single set of species widgets (name, plates, texts, cards) that serves
 * whichever species is open. The widgets are made first and then handed to one
 * PlantBookPageControl on the veil, which is set up by AddAlPagesSprite once its fields are
 * filled. From there the arrow buttons choose between the control's contents calls and its species
 * calls by its page_num. The tree number links the parts: it comes from the position on a contents
 * page and is given to that entry's unlock component.
 */
#include <string>

#include "engine/World.h"
#include "engine/render/Resources.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/Tree.h"
#include "letters/PlantBookPageControl.h"
#include "letters/PlantBookParts.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPanels.h"
#include "scenes/panels/PanelParts.h"
#include "shell/UseMenuCsv.h"

namespace knoll {
namespace {

// Positions inside the book are offsets from the middle of their parent, with y growing upwards,
// so negative rows lie in the lower half.
constexpr glm::vec2 kPaperAt{0, 120};
constexpr glm::vec2 kPaper{1120, 2000};
constexpr glm::vec2 kCloseAt{500, 1060};
constexpr glm::vec2 kCloseSize{120, 120};
// The contents: ten species a page, in two columns.
constexpr int kSpeciesPerGuide = 10;
// Division rounded up, so a last page that is only partly filled still gets built: 20 species
// would give 29 / 10 = 2 pages, and 21 would give 30 / 10 = 3.
constexpr int kGuidePages = (kLastSpecies + kSpeciesPerGuide - 1) / kSpeciesPerGuide;
constexpr glm::vec2 kEntry{470, 130};
// Entries 470 wide at -250 and 250 leave 30 between the two columns.
constexpr float kEntryX = 250;
constexpr float kFirstEntryRow = 600;
constexpr float kEntryRowStep = 190;
constexpr glm::vec2 kGuideTitleAt{0, 900};
constexpr Color kLockedTint{0.86f, 0.82f, 0.74f, 0.7f};
constexpr Color kOpenTint{0.86f, 1, 0.88f, 1};
// A species' page: its name, its plate, its text and its cards.
constexpr glm::vec2 kNameAt{0, 960};
constexpr glm::vec2 kNameSize{900, 80};
constexpr glm::vec2 kLatinAt{0, 890};
constexpr glm::vec2 kPlateAt{0, 420};
constexpr glm::vec2 kPlate{560, 784};
constexpr glm::vec2 kPageTextAt{0, -290};
constexpr glm::vec2 kPageText{960, 520};
constexpr float kCardsRow = -640;
constexpr glm::vec2 kCardSlot{96, 134};
// Nine slots of 96 at this step span 8 * 108 + 96 = 960, the same width as the page text above
// them.
constexpr float kCardStep = 108;
constexpr int kCardSlots = 9;
constexpr float kTurnRow = -810;
constexpr glm::vec2 kTurnSize{280, 110};
constexpr float kTurnX = 370;
constexpr glm::vec2 kPageNumberAt{-440, 1010};

UiText& PageText(World& world, Object& parent, const char* name, glm::vec2 at, glm::vec2 size, float font) {
  UiText& text = widgets::Node(world, parent, name, at, size).Add<UiText>();
  text.fontSize = font;
  text.color = widgets::kInk;
  return text;
}

// Both plates are given the same place and size, so they lie exactly on top of each other. They
// take no touches, so a plate never catches a tap.
UiImage& Plate(World& world, Object& parent, const char* name) {
  UiImage& image = widgets::Node(world, parent, name, kPlateAt, kPlate).Add<UiImage>();
  image.raycastTarget = false;
  return image;
}

/// One page of the contents: its species, each a pill that shows once a card of it has come.
Object& GuidePage(World& world, Object& veil, int page) {
  // Pages count from 0 while species count from 1. On page 1 the entry i = 3 is species 1 * 10 + 3
  // + 1 = 14.
  Object& guide = widgets::Fill(world, veil, "guide-" + std::to_string(page));
  panel::Label(world, guide, "t-contents", kGuideTitleAt, {700, 110}, 64);
  for (int i = 0; i < kSpeciesPerGuide; ++i) {
    const int species = page * kSpeciesPerGuide + i + 1;
    // Species numbers rise with i, so the first one past the end finishes the page, and the last
    // page may hold fewer than ten entries.
    if (species > kLastSpecies) break;
    // Even entries go left and odd ones right, and the integer division moves down a row after
    // each pair: i = 3 lies at x = 250, y = 600 - 190 = 410.
    const glm::vec2 at{(i % 2 == 0 ? -1.0f : 1.0f) * kEntryX,
                       kFirstEntryRow - static_cast<float>(i / 2) * kEntryRowStep};
    const std::string name(TreeName(static_cast<Tree>(species)));
    // A species not yet met is a grey pill with its number.
    Object& locked = widgets::Picture(world, guide, "locked", "Panels/toast", at, kEntry);
    locked.Get<UiImage>()->color = kLockedTint;
    UiText& number = PageText(world, locked, "number", {0, 0}, kEntry, 44);
    number.SetText(std::to_string(species));
    number.align = TextAlign::Center;
    number.verticalAlign = VerticalAlign::Middle;
    // The button has the same place and size as the grey pill, so it covers the pill exactly when
    // it shows. The component added to it carries the species number that ties the entry to its
    // tree.
    UiButton& open = panel::TextButton(world, guide, "plant-" + name, name, at, kEntry, kOpenTint);
    open.object().Add<UnlockTreeButton>().spiecies = static_cast<Tree>(species);
  }
  // Each contents page starts hidden, because they all fill the same area and would otherwise lie
  // over one another. The page control receives the whole list.
  guide.SetActive(false);
  return guide;
}

}  // namespace

// No World::Batch is opened here; BuildLetters holds one around this call.
Object& BuildPlantBook(World& world, Object& canvas) {
  Object& veil = panel::Modal(world, canvas, "plant-book-panel");
  widgets::Panel(world, veil, "paper", "Panels/paper", kPaperAt, kPaper);

  std::vector<Ref<Object>> guides;
  // Pages are pushed in rising order, so an index into guides is the page number that GuidePage
  // was built with.
  for (int page = 0; page < kGuidePages; ++page) guides.push_back(&GuidePage(world, veil, page));

  // Parent of the name and the nine card slots, handed to the page control as one object. The
  // plates and texts below hang on the veil instead, so hiding this object does not hide them.
  Object& cards = widgets::Fill(world, veil, "plant-cards");
  // The name belongs to a species' pages and goes with them.
  Object& name = widgets::Fill(world, cards, "plant-name");
  UiText& title = PageText(world, name, "plant-title", kNameAt, kNameSize, 60);
  title.align = TextAlign::Center;
  UiText& latin = PageText(world, name, "plant-latin", kLatinAt, kNameSize, 40);
  latin.align = TextAlign::Center;
  ShowTreeName& shown = name.Add<ShowTreeName>();
  shown.parent = &name;
  shown.text = &title;
  shown.latinText = &latin;

  UiImage& first = Plate(world, veil, "plant-plate-1");
  UiImage& second = Plate(world, veil, "plant-plate-2");
  UiText& firstText = PageText(world, veil, "plant-text-1", kPageTextAt, kPageText, 42);
  UiText& secondText = PageText(world, veil, "plant-text-2", kPageTextAt, kPageText, 42);
  UiText& number = PageText(world, veil, "plant-page", kPageNumberAt, {200, 60}, 36);
  number.align = TextAlign::Center;

  Resources* resources = Resources::Of(world);
  // Without resources the slots are still built, with an empty sprite, so the number of cards and
  // their indices stay the same.
  const Sprite slot = resources ? resources->Picture("Panels/toast", world.SceneId()) : Sprite{};
  for (int n = 1; n <= kCardSlots; ++n) {
    // Centres the row around zero: n = 1 gives (0 - 4) * 108 = -432, n = 5 gives 0 and n = 9 gives
    // 432. The 2.0f keeps the division exact should the slot count become even.
    const float x = (static_cast<float>(n - 1) - (kCardSlots - 1) / 2.0f) * kCardStep;
    Object& place = widgets::Node(world, cards, "card-" + std::to_string(n), {x, kCardsRow}, kCardSlot);
    place.Add<UiImage>(slot).raycastTarget = false;
    SpecificCard& card = place.Add<SpecificCard>();
    // The index starts at 1, like the card names. originSprite holds the same empty-slot picture
    // the image starts with, so the card still has it after its image has changed.
    card.myIndex = n;
    card.originSprite = slot;
  }

  UiButton& contents =
      panel::TextButton(world, veil, "plant-contents", "t-contents", {0, kTurnRow}, kTurnSize);
  UiButton& last = panel::TextButton(world, veil, "plant-prev", "b-prevpage", {-kTurnX, kTurnRow}, kTurnSize);
  UiButton& next = panel::TextButton(world, veil, "plant-next", "b-nextpage", {kTurnX, kTurnRow}, kTurnSize);
  panel::Hides(widgets::Button(world, veil, "plant-close", "Buttons/close", kCloseAt, kCloseSize), veil);

  PlantBookPageControl& book = veil.Add<PlantBookPageControl>();
  book.guide_pages = guides;
  book.showCards_star = &cards;
  book.plant_button = &contents;
  book.titleImage = &first;
  book.basImage = &second;
  book.firstPage = &firstText;
  book.secondPage = &secondText;
  book.pageText = &number;
  // Comes after the assignments above, so that the control has its contents pages, images and
  // texts when this runs.
  book.AddAlPagesSprite();
  // On the contents the arrows turn one contents page; on a species they turn to the next species.
  OnClick(last, [control = Ref<PlantBookPageControl>(&book)] {
    // The two arrows change over at different values. At page_num 1 this one still calls PageLast
    // while the next arrow already calls PageNext2; at 0 or below both use the contents calls, and
    // from 2 upwards both use the species calls.
    if (control) control->page_num <= 1 ? control->PageLast() : control->PageLast2();
  });
  OnClick(next, [control = Ref<PlantBookPageControl>(&book)] {
    if (control) control->page_num <= 0 ? control->PageNext() : control->PageNext2();
  });
  return veil;
}

}  // namespace knoll
