#include "scenes/collection/Collection.h"

#include "collection/AddCard.h"
#include "collection/CardMaster.h"
#include "collection/GetCard.h"
#include "collection/HourButton.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"
#include "scenes/collection/MerchantPanels.h"

namespace knoll {
namespace {

// The hour panel's button sits at the left edge, about the middle of the screen: above the top of the
// seed panel, so the open bag never slides under it.
constexpr glm::vec2 kHoursButtonAt{110, 1350};
constexpr glm::vec2 kHoursButtonSize{170, 170};
constexpr glm::vec2 kSignAt{55, 55};
constexpr glm::vec2 kSignSize{56, 56};

/// The object of that name anywhere in the scene, hidden ones included.
Object* FindInScene(World& world, std::string_view name) {
  for (Object* root : world.Roots()) {
    std::vector<Object*> pending{root};
    while (!pending.empty()) {
      Object* next = pending.back();
      pending.pop_back();
      if (next->Name() == name) return next;
      pending.insert(pending.end(), next->Children().begin(), next->Children().end());
    }
  }
  return nullptr;
}

/// The house menu's cards button opens the deck in place of the menu.
void OpenDeckFromTheHouse(World& world, Object& deck) {
  Object* button = FindInScene(world, "deck");
  UiButton* click = button ? button->Get<UiButton>() : nullptr;
  if (!click) return;
  OnClick(*click, [open = Ref<Object>(&deck), menu = Ref<Object>(FindInScene(world, "house-menu"))] {
    if (menu) menu->SetActive(false);
    if (open) open->SetActive(true);
  });
}

}  // namespace

void BuildCollection(World& world) {
  Object& cards = world.Create("CardMaster");
  CardMaster& master = cards.Add<CardMaster>();
  cards.Add<AddCard>();
  cards.Add<GetCard>();

  Object& canvas = widgets::ScreenCanvas(world, "CardsCanvas", canvas_order::kCards);

  Object& hourPanel = BuildHourPanel(world, canvas);
  // The button lies with the hill's own controls, under every panel; the panels it opens lie over them.
  Object& controls = widgets::ScreenCanvas(world, "CardsControls", canvas_order::kGarden);
  UiButton& open =
      widgets::Button(world, controls, "hours", "Buttons/cards", kHoursButtonAt, kHoursButtonSize);
  UiRect& openRect = *open.object().Get<UiRect>();
  openRect.anchorMin = openRect.anchorMax = {0, 0};
  OnClick(open, [panel = Ref<Object>(&hourPanel)] {
    if (panel) panel->SetActive(true);
  });
  // A blossom on the button until an hour is reserved today.
  widgets::Picture(world, open.object(), "NotYetReserved", "Flower/blossom3", kSignAt, kSignSize)
      .Add<NotYetReserveSigh>();

  master.showCardPanel = &BuildNewCardPanel(world, canvas);
  OpenDeckFromTheHouse(world, BuildDeckPanel(world, canvas));
  BuildMerchant(world);
}

}  // namespace knoll
