#include <fmt/format.h>
#include <string>

#include "engine/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/FlowerRules.h"
#include "garden/GrowMushroom.h"
#include "garden/MushroomRules.h"
#include "garden/PayChampignon.h"
#include "garden/Seed.h"
#include "garden/SunFlower_Seed.h"
#include "garden/UnlockChampignon.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/garden/Garden.h"
#include "scenes/garden/PanelParts.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

constexpr glm::vec2 kTop{0.5f, 1}, kCentre{0.5f, 0.5f}, kBottom{0.5f, 0};
constexpr glm::vec2 kCard{185, 250};
constexpr glm::vec2 kCardPicture{150, 150};
// A flower's pictures keep their own proportions.
constexpr glm::vec2 kFlowerPicture{125, 170};
constexpr float kLabelFont = 30, kTipFont = 42;
// The window of the mushrooms stands in the middle of the view, over the seed panel.
constexpr glm::vec2 kWindow{1100, 1250};
constexpr glm::vec2 kToggle{220, 220};
constexpr int kTogglesPerRow = 4;
constexpr glm::vec2 kWideButton{420, 150};

// Where the river takes flowers near a solar term: pale pads on the water, shown while a flower is sown.
constexpr glm::vec3 kPools[] = {{2.2f, -3.7f, 0}, {0.4f, -4.85f, 0}, {-1.6f, -5.95f, 0}};
constexpr float kPoolSize = 1.3f;
constexpr Color kPoolColour{1, 1, 1, 0.7f};

// The mushrooms' patch: below the house, on the grass above the river, as a strip of triangles.
constexpr glm::vec3 kPatchCentre{0.3f, -2.6f, 0};
const std::vector<glm::vec2> kPatchStrip = {{-1.2f, -0.15f}, {-0.8f, 0.45f}, {-0.5f, -0.45f},
                                            {0.2f, 0.45f},   {0.5f, -0.45f}, {1.2f, 0.3f}};
constexpr glm::vec2 kPatchLeftDown{-1.2f, -0.45f}, kPatchRightUp{1.2f, 0.45f};

/// A card of the objects page: its pictures, one over the other, above its name.
Object& Card(World& world, Object& page, const std::string& target,
             std::initializer_list<const char*> pictures, glm::vec2 size, const std::string& name) {
  Object& card = PictureButton(world, page, target, "Panels/cloth", kTop, {0, 0}, kCard, nullptr);
  for (const char* picture : pictures)
    Picture(world, card, "picture", picture, kTop, {0, -14}, size).Get<UiImage>()->raycastTarget = false;
  Object& label = Box(world, card, "name", kBottom, {0, 10}, {kCard.x - 10, 64});
  Label(world, label, "text", kLabelFont).SetText(ReadMenuCsv::GetContent(name));
  return card;
}

void BuildPools(World& world, SunFlower_Seed& sower) {
  for (const glm::vec3& at : kPools) {
    Object& pool = world.Create("pool");
    pool.SetPosition(at);
    auto& pad = pool.Add<SpriteRenderer>();
    pad.SetSprite("Flower/flower11");
    pad.SetSortingLayer(SortingLayer::WaterFall);
    pad.sortingOrder = 5;
    pad.color = kPoolColour;
    pool.SetLocalScale({kPoolSize, kPoolSize, 1});
    pool.SetActive(false);
    sower.pools.push_back(&pool);
  }
}

void BuildPatch(World& world) {
  Object& area = world.Create("GrowMushroom");
  area.SetPosition(kPatchCentre);
  // The patch's own sprite names the layer its mushrooms stand on; it draws nothing.
  area.Add<SpriteRenderer>().SetSortingLayer(SortingLayer::Hill);
  auto& grow = area.Add<GrowMushroom>();
  grow.triAreaPoints = kPatchStrip;
  grow.leftdown = kPatchLeftDown;
  grow.rightup = kPatchRightUp;
}

void BuildMushroomWindow(World& world, Object& seeds, Object& opener) {
  Object& holder = world.Create("mushroomWindow", &seeds);
  holder.Add<UiRect>().Stretch();
  auto& pay = holder.Add<PayChampignon>();
  pay.yaokong_button = opener.Get<UiImage>();

  Object& panel = Picture(world, holder, "mushroomPanel", "Panels/paper", kCentre, {0, 120}, kWindow);
  // The tip's parent is the window that hides once a patch is sown.
  pay.tip = &Label(world, panel, "tip", kTipFont);
  pay.tip->color = widgets::kInk;
  UiRect& tipRect = *pay.tip->object().Get<UiRect>();
  // Clear of the close button at the top right.
  tipRect.anchorMin = {0.08f, 0.78f};
  tipRect.anchorMax = {0.84f, 0.96f};

  Object& kinds = Box(world, panel, "kinds", kTop, {0, -300}, {kToggle.x * kTogglesPerRow, kToggle.y * 2});
  for (int kind = 0; kind <= kMaxMushroomIndex; ++kind) {
    const glm::vec2 at{kToggle.x * (static_cast<float>(kind % kTogglesPerRow) + 0.5f),
                       -kToggle.y * (static_cast<float>(kind / kTogglesPerRow) + 0.5f)};
    Object& toggle =
        PictureButton(world, kinds, fmt::format("mushroom-kind-{}", kind),
                      fmt::format("Mushroom/mushroom{}", kind), {0, 1}, at, kToggle * 0.85f, nullptr);
    toggle.Get<UiRect>()->pivot = kCentre;
    toggle.Add<UnlockChampignon>(kind);
    // The window reads the toggle after it has flipped.
    OnClick(*toggle.Get<UiButton>(), [&pay] { pay.CheckWindow(); });
  }
  pay.b_sow_bySeed =
      &PictureButton(world, panel, "mushroom-sow", "Panels/wood", kBottom, {-240, 250}, kWideButton, nullptr);
  Label(world, *pay.b_sow_bySeed, "text", kTipFont).SetText(ReadMenuCsv::GetContent("b-mogu-sow"));
  pay.b_sow_byHeaart = &PictureButton(world, panel, "mushroom-sow-hearts", "Panels/wood", kBottom, {240, 250},
                                      kWideButton, nullptr);
  Label(world, *pay.b_sow_byHeaart, "text", kTipFont).SetText(ReadMenuCsv::GetContent("b-mogu-hearts"));
  pay.b_unlock =
      &PictureButton(world, panel, "mushroom-apply", "Buttons/ok", kBottom, {0, 250}, {170, 170}, nullptr);
  PictureButton(world, panel, "mushroom-close", "Buttons/close", {1, 1}, {-30, -30}, {140, 140},
                [&panel] { panel.SetActive(false); });
  panel.SetActive(false);
  OnClick(*opener.Get<UiButton>(), [&panel, &pay] {
    panel.SetActive(true);
    pay.CheckWindow();
  });
}

}  // namespace

void BuildFlowerButtons(World& world, Object& seeds) {
  Object* page = seeds.FindChild("seedPanel/pages/page-objects");
  if (!page) return;
  Object& flower =
      Card(world, *page, "seed-flower", {"Flower/flower0", "Flower/blossom0"}, kFlowerPicture, "b-flower");
  auto& sower = flower.Add<SunFlower_Seed>();
  BuildPools(world, sower);
  Object& mushrooms = Card(world, *page, "mushrooms", {"Mushroom/mushroom0"}, kCardPicture, "b-mogu");
  // The moon seed from the magic shop is sown from here; it shows while one is held.
  Object& moon = Card(world, *page, "seed-moonTree", {"Moon/phase06"}, kCardPicture, "moonTree");
  Object& badge = Box(world, moon, "count", {1, 1}, {-4, -4}, {64, 52});
  badge.Add<UiImage>(Color{0.98f, 0.95f, 0.86f, 0.92f}).raycastTarget = false;
  moon.Add<Seed>(Tree::moonTree).amount = &Label(world, badge, "amount", kLabelFont);
  BuildMushroomWindow(world, seeds, mushrooms);
  BuildPatch(world);
}

}  // namespace knoll
