#include "scenes/sky/HillScenery.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/HouseMenu.h"
#include "sky/ChunjiePicture.h"
#include "sky/MoveBg.h"
#include "sky/NightTeinte.h"
#include "sky/Windmill_Rotate.h"

namespace knoll {
namespace {

constexpr int kRidges = 3;
// The land by night: moonlit blue, the far ridges a little deeper than the hill.
constexpr Color kLandNight{0.42f, 0.47f, 0.68f, 1};
constexpr Color kRidgeNight{0.34f, 0.38f, 0.6f, 1};
constexpr float kSailsStartSpeed = 40;
// The house's door stands at the origin; its box covers the walls and the roof.
constexpr glm::vec2 kHouseBox{2.4f, 1.8f};
constexpr glm::vec2 kHouseBoxCentre{0, 0.7f};

void TintForNight(Object& piece, Color night) {
  if (!piece.Get<SpriteRenderer>() || piece.Get<NightTeinte>()) return;
  piece.Add<NightTeinte>().color = night;
}

void TintAll(Object& root, Color night) {
  TintForNight(root, night);
  for (Object* child : root.Children()) TintAll(*child, night);
}

void MakeHouse(Object& house) {
  house.Add<ChunjiePicture>().chunjie = "Land/house_festival";
  auto& box = house.Add<BoxCollider>(kHouseBox);
  box.SetOffset(kHouseBoxCentre);
  box.SetTrigger(true);
  house.Add<HouseMenu>();
  house.Add<Target>("house");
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
    sprite.sortingOrder = i;
    TintForNight(ridge, kRidgeNight);
    parallax.backgrounds.push_back(&ridge);
  }
  TintAll(land, kLandNight);
  if (Object* house = land.FindChild("Hill/house")) MakeHouse(*house);
  if (Object* sails = land.FindChild("Hill/windmill/sails"))
    sails->Add<Windmill_Rotate>().speed = kSailsStartSpeed;
  return far;
}

}  // namespace knoll
