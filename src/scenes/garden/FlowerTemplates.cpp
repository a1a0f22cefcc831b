#include <fmt/format.h>
#include <string>

#include "engine/World.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/Champignon.h"
#include "garden/FlowerRules.h"
#include "garden/GardenTemplates.h"
#include "garden/Shadow.h"
#include "garden/Sunflower.h"
#include "scenes/garden/Garden.h"
#include "shell/SpriteAutoFade.h"
#include "sky/NightTeinte.h"

namespace knoll {
namespace {

// The painted head of each kind stands this high above its root, in units of the picture.
constexpr float kHeadHeight[maxFlowerIndex + 1] = {0.62f, 0.5f, 0.38f, 0.4f, 0.45f, 0.42f, 0.44f,
                                                   0.46f, 0.2f, 0.4f,  0.5f, 0.06f, 0.42f, 0.44f};
// Flowers on the river float on their pads and cast no shadow.
constexpr bool kFloats[maxFlowerIndex + 1] = {false, false, false, false, false, false, false,
                                              false, true,  false, false, true,  false, false};
constexpr float kSeedlingSize = 0.6f;
constexpr float kShadowWidth = 0.35f;
constexpr Color kShade{1, 1, 1, 0.6f};
// The mushroom's shadow by kind: the broad caps lie lower.
constexpr float kMushroomShadow[kMaxMushroomIndex + 1] = {0.01f, 0.015f, 0.0f,  0.01f,
                                                          0.01f, 0.01f,  0.02f, 0.0f};
constexpr float kMushroomShadowWidth = 0.3f;

Sprite Picture(World& world, const std::string& path) {
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture(path, world.SceneId()) : Sprite{};
}

/// A soft shadow under a plant's root, `width` units wide.
Object& ShadowUnder(World& world, Object& parent, const char* name, float width) {
  Object& shadow = world.Create(name, &parent);
  auto& shade = shadow.Add<SpriteRenderer>(Picture(world, "Garden/shadow"));
  shade.sortingOrder = -2;
  shade.color = kShade;
  const float s = width / std::max(shade.sprite.SizeInUnits().x, 0.01f);
  shadow.SetLocalScale({s, s * 0.8f, 1});
  return shadow;
}

/// A flower darkens with the land at night.
void TintForNight(Object& flower, Sunflower& self) {
  flower.Add<NightTeinte>().color = kMoonlitLand;
  self.nightColor = kMoonlitLand;
}

Object& BuildFlowerSeedling(World& world) {
  Object& flower = world.Create("flowerSeedling");
  const Sprite seed = Picture(world, "Garden/seed");
  flower.Add<SpriteRenderer>(seed);
  auto& self = flower.Add<Sunflower>();
  TintForNight(flower, self);
  self.seed = seed;
  self.bud = Picture(world, "Garden/bud");
  flower.SetLocalScale({kSeedlingSize, kSeedlingSize, 1});
  world.Create("rootPosition", &flower);
  return flower;
}

Object& BuildGrownFlower(World& world, int kind) {
  Object& flower = world.Create(fmt::format("flower{}", kind));
  flower.Add<SpriteRenderer>(Picture(world, fmt::format("Flower/flower{}", kind)));
  auto& self = flower.Add<Sunflower>();
  self.xiangrikui = kind == 0;
  TintForNight(flower, self);
  Object& root = world.Create("rootPosition", &flower);
  if (!kFloats[kind])
    ShadowUnder(world, root, "Shadow", kShadowWidth).Add<Shadow>().visibleInsideMask = false;

  // The blossom turns about its head, so its picture hangs below a point at the head's height.
  Object& head = world.Create("blossom", &flower);
  head.SetLocalPosition({0, kHeadHeight[kind], 0});
  Object& petals = world.Create("petals", &head);
  petals.SetLocalPosition({0, -kHeadHeight[kind], 0});
  auto& sprite = petals.Add<SpriteRenderer>(Picture(world, fmt::format("Flower/blossom{}", kind)));
  sprite.sortingOrder = 1;
  auto& fade = petals.Add<SpriteAutoFade>();
  fade.dontDisactive = true;
  fade.fadeSpeed = 1;
  fade.SetEnabled(false);
  // Closed until its first morning. The true sunflower keeps its painted yellow; the others are tinted
  // when they grow.
  sprite.color = Color::White().WithAlpha(0);
  self.flower = &head;
  return flower;
}

Object& BuildMushroom(World& world) {
  Object& object = world.Create("champignon");
  // A sown mushroom shows the first kind's small bud until it is born and grown.
  auto& sprite = object.Add<SpriteRenderer>(Picture(world, "Garden/seed"));
  auto& mushroom = object.Add<Champignon>();
  for (int kind = 0; kind <= kMaxMushroomIndex; ++kind) {
    mushroom.mushroom.push_back(Picture(world, fmt::format("Mushroom/mushroom{}", kind)));
    mushroom.tune.push_back(fmt::format("Sound/mushroom-tune-{}", kind));
    mushroom.shadowPos.push_back(kMushroomShadow[kind]);
  }
  sprite.color = Color::White();
  ShadowUnder(world, object, "shadow", kMushroomShadowWidth).SetActive(false);
  return object;
}

}  // namespace

void RegisterFlowerTemplates(World& world) {
  RegisterTemplate(world, "Flower/seedling", BuildFlowerSeedling);
  for (int kind = 0; kind <= maxFlowerIndex; ++kind)
    RegisterTemplate(world, fmt::format("Flower/flower{}", kind),
                     [kind](World& w) -> Object& { return BuildGrownFlower(w, kind); });
  RegisterTemplate(world, "Garden/mushroom", BuildMushroom);
}

}  // namespace knoll
