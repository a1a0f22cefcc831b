/*
 * Builds the house menu as a hidden panel with a plank of buttons, and lets other builders add
 * entries to it later. An entry's target name alone decides its place on the plank, so the order
 * in which entries are added does not matter. The menu must be built before entries are put on it.
 */
#include "scenes/panels/HouseMenu.h"

#include <algorithm>
#include <array>

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

// Two rows of four places on a plank along the foot of the screen.
constexpr int kColumns = 4;
constexpr glm::vec2 kCell{260, 270};
constexpr glm::vec2 kPlank{1160, 640};
constexpr float kPlankRise = 360;
constexpr float kFirstRowY = 120;
constexpr float kButtonSide = 168;
// From the button's centre to the label's centre. The button ends 84 below its centre and the
// label covers 90 to 160, which leaves 26 before the next row's button begins at 186.
constexpr float kLabelBelow = 125;
constexpr glm::vec2 kLabel{250, 70};
constexpr float kLabelFont = 40;
constexpr glm::vec2 kCloseAt{-520, 260};
constexpr glm::vec2 kCloseSize{110, 110};

// The place of each entry, read along the rows; an entry not listed takes the last place.
constexpr std::array<std::string_view, 7> kPlaces{"letter-book", "animal-notes", "plant-book", "star-book",
                                                  "deck",        "diary",        "settings"};

// Turns the index in kPlaces into an offset from the plank's centre, with the columns spread
// evenly about the middle. "diary" has index 5, so column 1 and row 1, which gives x = (1 - 1.5) *
// 260 = -130 and y = 120 - 270 = -150. An unlisted target gets index 6, the place of "settings".
glm::vec2 PlaceOf(std::string_view target) {
  const auto found = std::find(kPlaces.begin(), kPlaces.end(), target);
  const auto place = static_cast<int>((found == kPlaces.end() ? kPlaces.end() - 1 : found) - kPlaces.begin());
  const float column = static_cast<float>(place % kColumns) - (kColumns - 1) / 2.0f;
  return {column * kCell.x, kFirstRowY - static_cast<float>(place / kColumns) * kCell.y};
}

}  // namespace

Object& BuildHouseMenu(World& world, Object& canvas) {
  Object& menu = panel::Modal(world, canvas, "house-menu");
  Object& plank = widgets::Panel(world, menu, "plank", "Panels/wood", {0, kPlankRise}, kPlank);
  UiRect& rect = *plank.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {0.5f, 0};
  HouseEntry(world, menu, "deck", "Buttons/cards", "b-deck");
  HouseEntry(world, menu, "settings", "Buttons/settings", "b-settings");
  panel::Hides(widgets::Button(world, plank, "house-close", "Buttons/close", kCloseAt, kCloseSize), menu);
  return menu;
}

UiButton& HouseEntry(World& world, Object& houseMenu, const std::string& target, std::string_view picture,
                     const std::string& labelKey) {
  Object* plank = houseMenu.FindChild("plank");
  // Without a plank the entry goes on the menu itself, with the same offset taken from there.
  Object& on = plank ? *plank : houseMenu;
  const glm::vec2 at = PlaceOf(target);
  UiButton& button = widgets::Button(world, on, target, picture, at, glm::vec2(kButtonSide));
  panel::Label(world, on, labelKey, at - glm::vec2(0, kLabelBelow), kLabel, kLabelFont, panel::kCream);
  return button;
}

void OpensInstead(UiButton& entry, Object& houseMenu, Object& panel) {
  OnClick(entry, [shown = Ref<Object>(&panel), menu = Ref<Object>(&houseMenu)] {
    if (menu) menu->SetActive(false);
    if (shown) shown->SetActive(true);
  });
}

}  // namespace knoll
