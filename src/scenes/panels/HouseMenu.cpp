#include "scenes/panels/HouseMenu.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPlank{1160, 400};
constexpr float kPlankRise = 250;
constexpr float kButtonSide = 176;
constexpr float kSettingsX = 380;

}  // namespace

Object& BuildHouseMenu(World& world, Object& canvas) {
  Object& menu = panel::Modal(world, canvas, "house-menu");
  Object& plank = widgets::Panel(world, menu, "plank", "Panels/wood", {0, kPlankRise}, kPlank);
  UiRect& rect = *plank.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {0.5f, 0};

  widgets::Button(world, plank, "deck", "Buttons/cards", {0, 35}, glm::vec2(kButtonSide));
  panel::Label(world, plank, "b-deck", {0, -120}, {300, 80}, 46, panel::kCream);
  widgets::Button(world, plank, "settings", "Buttons/settings", {kSettingsX, 35}, glm::vec2(kButtonSide));
  panel::Label(world, plank, "b-settings", {kSettingsX, -120}, {300, 80}, 46, panel::kCream);
  panel::Hides(
      widgets::Button(world, plank, "house-close", "Buttons/close", {-kSettingsX - 80, 110}, {110, 110}),
      menu);
  return menu;
}

}  // namespace knoll
