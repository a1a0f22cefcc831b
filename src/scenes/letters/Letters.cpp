#include "scenes/letters/Letters.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "letters/AnimalMaster.h"
#include "letters/DemandLetter.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/letters/LetterPanels.h"
#include "scenes/panels/HouseMenu.h"
#include "scenes/panels/PanelParts.h"
#include "shell/ReadPlot.h"

namespace knoll {

void BuildLetters(World& world, Object& houseMenu) {
  World::Batch batch(world);
  Object& letters = world.Create("Letters");
  letters.Add<ReadPlot>();

  Object& controls = widgets::ScreenCanvas(world, "LetterControls", canvas_order::kGarden);
  Object& canvas = widgets::ScreenCanvas(world, "LettersCanvas", canvas_order::kLetters);

  BuildLetterFlow(world, canvas, controls, letters);
  Object& book = BuildLetterBook(world, canvas);
  Object& notes = BuildAnimalNotes(world, canvas, letters);
  Object& plants = BuildPlantBook(world, canvas);
  // The schedule comes last, so that the store it hands letters to is there when it starts.
  letters.Add<DemandLetter>();

  // The books are entries of the house menu, which gives way to them.
  OpensInstead(HouseEntry(world, houseMenu, "letter-book", "Buttons/letter", "b-letters"), houseMenu, book);
  OpensInstead(HouseEntry(world, houseMenu, "animal-notes", "Buttons/notes", "b-animals"), houseMenu, notes);
  OpensInstead(HouseEntry(world, houseMenu, "plant-book", "Buttons/book", "b-plantbook"), houseMenu, plants);
}

}  // namespace knoll
