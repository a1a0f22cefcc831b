#include "scenes/letters/Letters.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "letters/AnimalMaster.h"
#include "letters/DemandLetter.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPanels.h"
#include "scenes/panels/PanelParts.h"
#include "shell/ReadPlot.h"

namespace knoll {
namespace {

// The shelf of the three books opens from one button of the house menu's plank, between the stars and the
// settings.
constexpr glm::vec2 kShelfButtonAt{105, 35};
constexpr float kShelfButtonSide = 170;
constexpr glm::vec2 kShelfLabelAt{105, -120};
constexpr glm::vec2 kLabelSize{320, 80};
constexpr float kLabelFont = 40;
constexpr glm::vec2 kShelf{1100, 520};
constexpr float kShelfRise = 700;
constexpr float kBookRow = 40;
constexpr float kBookLabelRow = -130;
constexpr float kBookSide = 190;
constexpr float kBookXs[] = {-330, 0, 330};
constexpr glm::vec2 kCloseAt{500, 210};
constexpr glm::vec2 kCloseSize{110, 110};

/// A book of the shelf: the shelf and the house menu give way to it.
void BookEntry(World& world, Object& shelf, Object& houseMenu, const char* target, const char* picture,
               const char* label, float x, Object& book) {
  Object& plank = *shelf.FindChild("plank");
  UiButton& open = widgets::Button(world, plank, target, picture, {x, kBookRow}, glm::vec2(kBookSide));
  panel::Label(world, plank, label, {x, kBookLabelRow}, kLabelSize, kLabelFont, panel::kCream);
  OnClick(open, [shown = Ref<Object>(&book), menu = Ref<Object>(&houseMenu), self = Ref<Object>(&shelf)] {
    if (menu) menu->SetActive(false);
    if (self) self->SetActive(false);
    if (shown) shown->SetActive(true);
  });
}

}  // namespace

void BuildLetters(World& world, Object& houseMenu) {
  World::Batch batch(world);
  Object& letters = world.Create("Letters");
  letters.Add<ReadPlot>();

  Object& controls = world.Create("LetterControls");
  controls.Add<Canvas>().sortOrder = canvas_order::kGarden;
  controls.Add<UiRect>().Stretch();
  Object& canvas = world.Create("LettersCanvas");
  canvas.Add<Canvas>().sortOrder = canvas_order::kLetters;
  canvas.Add<UiRect>().Stretch();

  BuildLetterFlow(world, canvas, controls, letters);
  Object& book = BuildLetterBook(world, canvas);
  Object& notes = BuildAnimalNotes(world, canvas, letters);
  Object& plants = BuildPlantBook(world, canvas);
  // The schedule comes last, so that the store it hands letters to is there when it starts.
  letters.Add<DemandLetter>();

  Object& shelf = panel::Modal(world, canvas, "book-shelf");
  Object& wood = widgets::Panel(world, shelf, "plank", "Panels/wood", {0, kShelfRise}, kShelf);
  UiRect& rect = *wood.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  BookEntry(world, shelf, houseMenu, "letter-book", "Buttons/letter", "b-letters", kBookXs[0], book);
  BookEntry(world, shelf, houseMenu, "animal-notes", "Buttons/notes", "b-animals", kBookXs[1], notes);
  BookEntry(world, shelf, houseMenu, "plant-book", "Buttons/book", "b-plantbook", kBookXs[2], plants);
  panel::Hides(widgets::Button(world, wood, "shelf-close", "Buttons/close", kCloseAt, kCloseSize), shelf);

  if (Object* plank = houseMenu.FindChild("plank")) {
    UiButton& open =
        widgets::Button(world, *plank, "books", "Buttons/shelf", kShelfButtonAt, glm::vec2(kShelfButtonSide));
    panel::Label(world, *plank, "b-books", kShelfLabelAt, kLabelSize, kLabelFont, panel::kCream);
    OnClick(open, [shown = Ref<Object>(&shelf)] {
      if (shown) shown->SetActive(true);
    });
  }
}

}  // namespace knoll
