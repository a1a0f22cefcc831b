/*
 * Gathers the hill's panels on one canvas and joins them into a chain: the house menu opens the
 * settings, and the settings open the account. Panels that open over others are built after them,
 * and the buttons are looked up by path once both ends exist.
 */
#include "scenes/panels/HillPanels.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "scenes/CanvasOrder.h"
#include "scenes/account/AccountPanel.h"
#include "scenes/panels/AnnounceBubble.h"
#include "scenes/panels/HouseMenu.h"
#include "scenes/panels/NoticeBoard.h"
#include "scenes/panels/OfflineSign.h"
#include "scenes/panels/PanelParts.h"
#include "scenes/panels/QuitPanel.h"
#include "scenes/panels/SettingsPanel.h"
#include "shell/QuitGame.h"

namespace knoll {
namespace {}  // namespace

Object& BuildHillPanels(World& world) {
  World::Batch batch(world);
  Object& canvasObject = world.Create("Panels");
  canvasObject.Add<Canvas>().sortOrder = canvas_order::kPanels;
  BuildAnnounceBubble(world, canvasObject);
  BuildNoticeBoard(world, canvasObject);
  BuildOfflineSign(world, canvasObject);
  Object& house = BuildHouseMenu(world, canvasObject);
  // The settings open over the house menu, so they come after it.
  Object& settings = BuildSettingsPanel(world, canvasObject);
  // The path repeats names given elsewhere, the plank and the entry's target. If either is
  // renamed, the click is simply not wired.
  if (Object* open = house.FindChild("plank/settings"))
    OnClick(*open->Get<UiButton>(), [shown = Ref<Object>(&settings)] {
      if (shown) shown->SetActive(true);
    });
  Object& account = BuildAccountPanel(world, canvasObject);
  if (Object* open = settings.FindChild("paper/account"))
    OnClick(*open->Get<UiButton>(), [shown = Ref<Object>(&account)] {
      if (shown) shown->SetActive(true);
    });
  // QuitGame sits on the canvas because both quit panels begin inactive.
  BuildQuitPanels(world, canvasObject, canvasObject.Add<QuitGame>());
  return house;
}

}  // namespace knoll
