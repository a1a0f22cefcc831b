#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/sky/NightSky.h"
#include "shell/SpriteAutoFade.h"
#include "sky/SunnyMagic.h"

namespace knoll {
namespace {

// The open sky above the hill, where a light is tapped; the sign shows high in it for a few seconds.
constexpr glm::vec3 kSkyMiddle{0.5f, 15.5f, 0};
constexpr glm::vec2 kSkySize{10, 9};
constexpr glm::vec3 kSignAt{0, 2.5f, 0};
// The light pictures are drawn for the panels, 160 pixels wide: here they stand 2.2 units wide.
constexpr float kSignScale = 2.2f / 160;
constexpr int kSignOrder = -4;
constexpr int kBehindAll = -100;
constexpr float kSignFadeSpeed = 1.5f;
constexpr float kSignStays = 3;

}  // namespace

void BuildSkySign(World& world) {
  World::Batch batch(world);
  Object& sky = world.Create("skySign");
  sky.SetLocalPosition(kSkyMiddle);
  // It draws nothing, but stands with the sky at the back of everything drawn, so that a tap on anything
  // in front of the sky reaches that thing first.
  auto& place = sky.Add<SpriteRenderer>();
  place.SetSortingLayer(SortingLayer::Backdrop);
  place.sortingOrder = kBehindAll;
  auto& box = sky.Add<BoxCollider>(kSkySize);
  box.SetTrigger(true);
  sky.Add<Target>("sky");

  Object& sign = world.Create("sign", &sky);
  sign.SetLocalPosition(kSignAt);
  sign.SetLocalScale({kSignScale, kSignScale, 1});
  auto& picture = sign.Add<SpriteRenderer>();
  picture.SetSprite("Objects/SunLight");
  picture.SetSortingLayer(SortingLayer::Backdrop);
  picture.sortingOrder = kSignOrder;
  auto& fade = sign.Add<SpriteAutoFade>();
  fade.fadeSpeed = kSignFadeSpeed;
  fade.auto_ = true;
  fade.waitForSeconds = kSignStays;
  sign.SetActive(false);

  auto& magic = sky.Add<SunnyMagic>();
  magic.col = &box;
  magic.sign = &sign;
  magic.star = "Objects/StarLight";
  magic.eclair = "Objects/EclairLight";
  magic.thunder = {"Music/thunder-far-off"};
}

}  // namespace knoll
