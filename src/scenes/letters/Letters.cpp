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

// The books sit on the house menu's plank, between its close button and the settings.
constexpr float kBookRow = 35;
constexpr float kBookLabelRow = -120;
constexpr float kBookSide = 150;
constexpr glm::vec2 kBookLabel{220, 70};
constexpr float kBookLabelSize = 38;
constexpr float kBookXs[] = {-230, -40, 150};

/// A book of the house menu: the menu gives way to it.
void BookEntry(World& world, Object& houseMenu, Object& plank, const char* target, const char* picture,
               const char* label, float x, Object& book) {
  UiButton& open = widgets::Button(world, plank, target, picture, {x, kBookRow}, glm::vec2(kBookSide));
  panel::Label(world, plank, label, {x, kBookLabelRow}, kBookLabel, kBookLabelSize, panel::kCream);
  OnClick(open, [shown = Ref<Object>(&book), menu = Ref<Object>(&houseMenu)] {
    if (menu) menu->SetActive(false);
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

  if (Object* plank = houseMenu.FindChild("plank")) {
    BookEntry(world, houseMenu, *plank, "letter-book", "Buttons/letter", "b-letters", kBookXs[0], book);
    BookEntry(world, houseMenu, *plank, "animal-notes", "Buttons/book", "b-animals", kBookXs[1], notes);
    BookEntry(world, houseMenu, *plank, "plant-book", "Buttons/book", "b-plantbook", kBookXs[2], plants);
  }
}

}  // namespace knoll
