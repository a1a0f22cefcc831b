#include "scenes/sky/HillScenery.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/SeasonSprite.h"
#include "scenes/garden/Garden.h"
#include "shell/HouseMenu.h"
#include "sky/ChunjiePicture.h"
#include "sky/MoveBg.h"
#include "sky/NightTeinte.h"
#include "sky/SnowCover.h"
#include "sky/Windmill_Rotate.h"

namespace knoll {
namespace {

constexpr int kRidges = 3;
// The nearest ridge, whose woods stand bare and whose grass is dry in winter.
constexpr int kWoodedRidge = 3;
// Each ridge leaves the order above it to its snow.
constexpr int kOrdersPerRidge = 2;
// The far ridges by night, a little deeper than the moonlit hill.
constexpr Color kRidgeNight{0.34f, 0.38f, 0.6f, 1};
// Their snow keeps more of the moonlight, a little less than the snow on the hill.
constexpr Color kRidgeSnowNight{0.52f, 0.57f, 0.8f, 1};
constexpr float kSailsStartSpeed = 40;
// The tap of the house covers most of its picture, leaving the corners of the roof to the hill.
constexpr float kHouseBoxShare = 0.85f;

void TintForNight(Object& piece, Color night) {
  if (!piece.Get<SpriteRenderer>() || piece.Get<NightTeinte>()) return;
  piece.Add<NightTeinte>().color = night;
}

void TintAll(Object& root, Color night) {
  TintForNight(root, night);
  for (Object* child : root.Children()) TintAll(*child, night);
}

/// The middle of the house as it is drawn: where a finger taps it, and what the camera glides to.
void MakeHouse(World& world, Object& house) {
  house.Add<ChunjiePicture>().chunjie = "Land/house_festival";
  glm::vec2 corners[4];
  house.Get<SpriteRenderer>()->WorldCorners(corners);
  const glm::vec2 low = corners[0], high = corners[2];
  Object& middle = world.Create("houseMiddle", &house);
  middle.SetPosition({(low + high) * 0.5f, 0});
  // It draws nothing, but takes the house's place among the drawn things, so that a tap finds the house
  // above the ground around it.
  auto& place = middle.Add<SpriteRenderer>();
  place.sortingLayer = house.Get<SpriteRenderer>()->sortingLayer;
  place.sortingOrder = house.Get<SpriteRenderer>()->sortingOrder;
  auto& box = middle.Add<BoxCollider>(glm::max(high - low, glm::vec2(1)) * kHouseBoxShare);
  box.SetTrigger(true);
  middle.Add<HouseMenu>();
  middle.Add<Target>("house");
}

}  // namespace

Object& BuildScenery(World& world, Object& land) {
  World::Batch batch(world);
  Object& far = world.Create("Ridges");
  auto& parallax = far.Add<MoveBg>();
  // The nearest ridge comes first: each further one follows more of the camera's sideways motion.
  for (int i = kRidges; i >= 1; --i) {
    Object& ridge = world.Create(fmt::format("ridge{}", i), &far);
    auto& sprite = ridge.Add<SpriteRenderer>();
    sprite.SetSprite(fmt::format("Land/ridge{}", i));
    sprite.SetSortingLayer(SortingLayer::Backdrop);
    sprite.sortingOrder = i * kOrdersPerRidge;
    TintRidgeForSeason(ridge);
    if (i == kWoodedRidge) {
      auto& seasonal = ridge.Add<SeasonSprite>();
      seasonal.FourSeasonsFromSpring.assign(3, fmt::format("Land/ridge{}", i));
      seasonal.FourSeasonsFromSpring.push_back(fmt::format("Land/4winter/ridge{}", i));
    }
    // On a day of snow cover the ridges are white like the hill.
    Object& snow = world.Create("snow", &ridge);
    snow.Add<SpriteRenderer>().SetSprite(fmt::format("Land/snow_ridge{}", i));
    snow.Add<SnowCover>();
    TintForNight(snow, kRidgeSnowNight);
    TintForNight(ridge, kRidgeNight);
    parallax.backgrounds.push_back(&ridge);
  }
  TintAll(land, kMoonlitLand);
  if (Object* house = land.FindChild("Hill/house")) MakeHouse(world, *house);
  if (Object* sails = land.FindChild("Hill/windmill/sails"))
    sails->Add<Windmill_Rotate>().speed = kSailsStartSpeed;
  return far;
}

}  // namespace knoll
