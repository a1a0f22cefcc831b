/*
 * Lays out the notebook as a hidden-or-shown modal panel: a sheet with a title, a tip, a grid with
 * one cell for each entry of kAllConstellations, and a close button. Each cell hands its picture
 * and name to a StarNote, which looks after them from then on. The entry added to the house menu
 * only switches the finished book on.
 */
#include <fmt/format.h>

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/panels/HouseMenu.h"
#include "scenes/panels/PanelParts.h"
#include "scenes/sky/NightSky.h"
#include "shell/UseMenuCsv.h"
#include "sky/StarNote.h"
#include "sky/Stars.h"

namespace knoll {
namespace {

constexpr int kColumns = 4;
constexpr glm::vec2 kSheetSize{1180, 2330};
constexpr glm::vec2 kTitleAt{0, 1020};
constexpr glm::vec2 kTitleSize{1000, 130};
constexpr glm::vec2 kTipAt{0, 900};
constexpr glm::vec2 kTipSize{1040, 120};
constexpr float kTipFontSize = 38;
// Four columns of 280 take 1120 of the sheet's 1180, so a fifth column would not fit.
constexpr glm::vec2 kCellStep{280, 272};
constexpr float kFirstRowY = 700;
constexpr glm::vec2 kPictureAt{0, 22};
constexpr glm::vec2 kPictureSize{210, 210};
constexpr glm::vec2 kNameAt{0, -108};
constexpr glm::vec2 kNameSize{280, 56};
constexpr float kNameFontSize = 33;
// The close button takes the empty places at the end of the last row.
constexpr glm::vec2 kCloseAt{420, -890};
// Place 27 would be centred at (420, -932), where this button already lies, so the grid holds 27
// notes before the two collide.
constexpr glm::vec2 kCloseSize{150, 150};

// The place fills rows from left to right: place 0 stands at (-420, 700), and place 5, in column 1
// of row 1, at (-140, 428).
void NoteCell(World& world, Object& sheet, Stars stars, int place) {
  const glm::vec2 at{(static_cast<float>(place % kColumns) - (kColumns - 1) / 2.0f) * kCellStep.x,
                     kFirstRowY - static_cast<float>(place / kColumns) * kCellStep.y};
  // The number of the enum value names the node, the picture and the text key, so renumbering
  // Stars would pair constellations with the wrong pictures and names.
  const std::string value = std::to_string(static_cast<int>(stars));
  Object& cell = widgets::Node(world, sheet, "note" + value, at, kCellStep);
  Object& picture =
      widgets::Picture(world, cell, "picture", "Constellations/" + value, kPictureAt, kPictureSize);
  UiText& name = widgets::MenuText(world, cell, "name", "star" + value, kNameAt, kNameSize, kNameFontSize);
  auto& note = cell.Add<StarNote>();
  note.my_star = stars;
  note.image = picture.Get<UiImage>();
  note.useMenuCsv = name.object().Get<UseMenuCsv>();
}

}  // namespace

void BuildStarBook(World& world, Object& houseMenu) {
  World::Batch batch(world);
  Object* canvas = houseMenu.Parent();
  // The book is hung beside the house menu, on the menu's parent. Without a parent neither the
  // book nor its menu entry is made.
  if (!canvas) return;
  Object& book = panel::Modal(world, *canvas, "star-book");
  Object& sheet = widgets::Panel(world, book, "sheet", "Panels/paper", {0, 0}, kSheetSize);
  widgets::MenuText(world, sheet, "title", "starbook-title", kTitleAt, kTitleSize,
                    widgets::kTitleSize * 0.7f);
  Object& tip =
      widgets::MenuText(world, sheet, "tip", "starbook-tip", kTipAt, kTipSize, kTipFontSize).object();
  tip.Add<Constellation_tip>();
  int place = 0;
  // The running place follows the order of the list and not the enum's values, so reordering the
  // list moves the cells but keeps their pictures.
  for (Stars stars : kAllConstellations) NoteCell(world, sheet, stars, place++);
  panel::Hides(widgets::Button(world, sheet, "star-book-close", "Buttons/close", kCloseAt, kCloseSize), book);

  OnClick(HouseEntry(world, houseMenu, "star-book", "Buttons/stars", "b-starbook"),
          [shown = Ref<Object>(&book)] {
            if (shown) shown->SetActive(true);
          });
}

}  // namespace knoll
