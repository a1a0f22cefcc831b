/*
 * Builds the magic shop: a paper panel on its own canvas with item cards, a text area and a grid
 * of flowers, plus the button on the garden's canvas that opens it. MagicShop sits on the panel
 * and receives pointers to cards and labels built here; a click on a card calls its ShowItem, and
 * a hold calls the buy method passed for that card.
 */
#include <fmt/format.h>
#include <string>

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/FlowerRules.h"
#include "garden/MagicShop.h"
#include "garden/Mshop_Flower.h"
#include "scenes/ButtonAction.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/garden/Garden.h"
#include "scenes/garden/PanelParts.h"
#include "shell/LongPressButton.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

constexpr glm::vec2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f};
constexpr glm::vec2 kPanel{1120, 1640};
constexpr glm::vec2 kItem{330, 400};
constexpr glm::vec2 kItemPicture{230, 230};
// Leaves 50 between cards 330 wide; centred at -380, 0 and 380, they span -545 to 545, inside the
// panel's half width of 560.
constexpr float kItemStep = 380;
constexpr float kItemsTop = -230;
// An item is taken by holding it for a second.
constexpr float kHoldSeconds = 1;
constexpr float kNameFont = 50, kInfoFont = 40, kItemFont = 36;
// The row of flowers: each drawn small at three times this box, the flower of the hour at five times.
constexpr glm::vec2 kFlowerBox{44, 60};
constexpr int kFlowersPerRow = 7;
constexpr float kFlowerStepX = 148, kFlowerStepY = 250;
constexpr float kFlowersTop = -1130;

/// Takes an item when its button is held.
class HoldToTake : public Component {
 public:
  explicit HoldToTake(std::function<void()> take) : take_(std::move(take)) {}
  void Created() override {
    // Item adds the LongPressButton before this component, so the lookup finds it; on an object
    // without one, nothing is subscribed and take_ never runs.
    if (auto* hold = object().Get<LongPressButton>()) subscription_ = hold->OnPress.Subscribe(take_);
  }

 private:
  std::function<void()> take_;
  Subscription subscription_;
};

/// One item: a short press tells of it, holding it takes it.
Object& Item(World& world, Object& row, MagicShop& shop, const std::string& item, const std::string& picture,
             float x, void (MagicShop::*take)()) {
  Object& card =
      PictureButton(world, row, "shop-" + item, "Panels/cloth", kTop, {x, kItemsTop}, kItem, nullptr);
  // The picture takes no touches itself, so they are left to the card.
  Picture(world, card, "picture", picture, kTop, {0, -40}, kItemPicture).Get<UiImage>()->raycastTarget =
      false;
  Object& label = Box(world, card, "name", {0.5f, 0}, {0, 20}, {kItem.x, 80});
  Label(world, label, "text", kItemFont).SetText(ReadMenuCsv::GetContent("item-name-" + item));
  // The item name is captured by copy because the parameter is a reference that may not outlive
  // this call; the shop is captured by reference and must outlive the card.
  OnClick(*card.Get<UiButton>(), [&shop, item] { shop.ShowItem(item); });
  auto& hold = card.Add<LongPressButton>();
  hold.pressSeconds = kHoldSeconds;
  card.Add<HoldToTake>([&shop, take] { (shop.*take)(); });
  return card;
}

void FlowerRow(World& world, Object& panel) {
  for (int kind = 0; kind <= maxFlowerIndex; ++kind) {
    // Centres seven columns on the panel: column 0 gives (0 - 3) * 148 = -444 and column 6 gives
    // 444. Kind 8 would fall in column 1 of the second row, at x -296 and y -1130 - 250 = -1380.
    const float x = (static_cast<float>(kind % kFlowersPerRow) - (kFlowersPerRow - 1) / 2.0f) * kFlowerStepX;
    const float y = kFlowersTop - static_cast<float>(kind / kFlowersPerRow) * kFlowerStepY;
    Object& spot = Box(world, panel, fmt::format("shop-flower-{}", kind), kTop, {x, y}, kFlowerBox);
    // Box set the pivot to the top centre, like the anchor; with it at the bottom centre, y marks
    // the foot of the flower.
    spot.Get<UiRect>()->pivot = {0.5f, 0};
    Picture(world, spot, "plant", fmt::format("Flower/flower{}", kind), kCentre, {0, 0}, kFlowerBox)
        .Get<UiImage>()
        ->raycastTarget = false;
    Object& blossom =
        Picture(world, spot, "blossom", fmt::format("Flower/blossom{}", kind), kCentre, {0, 0}, kFlowerBox);
    blossom.Get<UiImage>()->raycastTarget = false;
    Object& star = Picture(world, spot, "star", "Sky/star", kTop, {0, 14}, {24, 24});
    // A warm star, to stand out on the paper.
    star.Get<UiImage>()->color = Color{1, 0.72f, 0.2f, 1};
    star.SetActive(false);
    auto& row = spot.Add<Mshop_Flower>(kind);
    row.flower = blossom.Get<UiImage>();
    row.highlight = &star;
  }
}

}  // namespace

void BuildMagicShop(World& world, Object& canvas) {
  // The shop lies over the hill's controls, as the house's panels do.
  Object& shopCanvas = world.Create("ShopCanvas");
  shopCanvas.Add<Canvas>().sortOrder = canvas_order::kPanels;
  Object& panel = Picture(world, shopCanvas, "magicShop", "Panels/paper", kCentre, {0, 60}, kPanel);
  auto& shop = panel.Add<MagicShop>();
  Object& title = Box(world, panel, "title", kTop, {0, -70}, {kPanel.x - 300, 110});
  UiText& heading = Label(world, title, "text", kNameFont);
  heading.SetText(ReadMenuCsv::GetContent("b-magicshop"));
  heading.color = widgets::kInk;

  // Two places: the moon seed or, once there is one, lightning; the star seed or sun light. Star light is
  // always there.
  shop.moon = &Item(world, panel, shop, "moon", "Moon/phase06", -kItemStep, &MagicShop::BuyMoonSeed);
  shop.eclairlight = &Item(world, panel, shop, "eclairlight", "Objects/EclairLight", -kItemStep,
                           &MagicShop::Buy_EclairLight);
  shop.star = &Item(world, panel, shop, "star", "Sky/star", 0, &MagicShop::BuyStarSeed);
  shop.sunlight = &Item(world, panel, shop, "sunlight", "Objects/SunLight", 0, &MagicShop::Buy_SunLight);
  Item(world, panel, shop, "starlight", "Objects/StarLight", kItemStep, &MagicShop::Buy_StarLight);

  // The cards end at -230 - 400 = -630, so the name starts 50 below them and ends at -770, 10
  // above the info box.
  Object& name = Box(world, panel, "itemName", kTop, {0, -680}, {kPanel.x - 140, 90});
  shop.itemName = &Label(world, name, "text", kNameFont);
  shop.itemName->color = widgets::kInk;
  Object& info = Box(world, panel, "itemInfo", kTop, {0, -780}, {kPanel.x - 160, 260});
  shop.itemInfo = &Label(world, info, "text", kInfoFont);
  // Label centres text vertically; top alignment keeps the first line just under the name, however
  // short the text.
  shop.itemInfo->verticalAlign = VerticalAlign::Top;
  shop.itemInfo->color = widgets::kInk;
  FlowerRow(world, panel);

  PictureButton(world, panel, "shop-close", "Buttons/close", {1, 1}, {-30, -30}, {140, 140},
                [&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  // This button hangs outside the panel, so closing the panel does not hide it. The captured
  // reference names the panel object itself, which must live as long as the button.
  PictureButton(world, canvas, "shop", "Buttons/shop", {1, 0}, {-40, 60}, {176, 176},
                [&panel] { panel.SetActive(!panel.ActiveSelf()); });
}

}  // namespace knoll
