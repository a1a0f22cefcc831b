/*
 * Builds the sky as one tree under the object "Sky" and leaves its later changes to components.
 * The layers stack by sorting order, from the day picture at -10 through the two veils and the
 * glow to the clouds at -5. Picture makes a layer that shows at once, and Faded turns such a layer
 * into a hidden one with a fade. BuildSky makes the layers first, because TimeOnHill, added last,
 * is given pointers to the veils, the stars and the glow. The clouds are not handed to it: each
 * carries a FireCloud with its own colours.
 */
#include "scenes/sky/HillSky.h"

#include <fmt/format.h>

#include "engine/World.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "scenes/sky/NightSky.h"
#include "shell/SpriteAutoFade.h"
#include "sky/FireCloud.h"
#include "sky/TimeOnHill.h"

namespace knoll {
namespace {

// Drawing orders on the backdrop, behind the far ridges and their snow (2 to 7).
constexpr int kSkyOrder = -10;
constexpr int kInkVeilOrder = -9;
constexpr int kDimVeilOrder = -8;
constexpr int kGlowOrder = -6;
constexpr int kCloudOrder = -5;

// The veils come down over half a minute.
constexpr float kVeilFadeSpeed = 0.04f;
constexpr float kGlowFadeSpeed = 0.08f;
constexpr float kGlowStays = 40;

// The evening's colours: the glow's own, the burning clouds, and the clouds by night.
constexpr Color kSunsetGlow{1, 0.62f, 0.42f, 0.9f};
constexpr Color kSunsetFire{1, 0.56f, 0.36f, 1};
constexpr Color kSunriseFire{1, 0.74f, 0.56f, 1};
constexpr Color kCloudNight{0.36f, 0.4f, 0.6f, 0.75f};

struct CloudPlace {
  const char* picture;
  glm::vec3 position;
  bool onlyAtDusk;  // the long thin clouds show only while they burn
};

constexpr CloudPlace kClouds[] = {
    {"Sky/cloud2", {-2.6f, 14.6f, 0}, false},   {"Sky/cloud1", {3.2f, 12.2f, 0}, false},
    {"Sky/cloud3", {-3.4f, 9.4f, 0}, false},    {"Sky/cloud4", {4.1f, 17.8f, 0}, false},
    {"Sky/firecloud1", {0.8f, 8.1f, 0}, true},  {"Sky/firecloud2", {-1.6f, 11.0f, 0}, true},
    {"Sky/firecloud1", {2.9f, 15.9f, 0}, true},
};

SpriteRenderer& Picture(World& world, Object& parent, const std::string& name, const std::string& path,
                        int order, glm::vec3 position = {0, 0, 0}) {
  Object& object = world.Create(name, &parent);
  object.SetLocalPosition(position);
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.SetSprite(path);
  sprite.SetSortingLayer(SortingLayer::Backdrop);
  sprite.sortingOrder = order;
  return sprite;
}

/// A layer that begins hidden and fades when it is shown.
Object& Faded(World& world, Object& parent, const std::string& name, const std::string& path, int order,
              float fadeSpeed, glm::vec3 position = {0, 0, 0}) {
  Object& object = Picture(world, parent, name, path, order, position).object();
  object.Add<SpriteAutoFade>().fadeSpeed = fadeSpeed;
  // Hidden only after the renderer and the fade are in place; BuildSky still sets the glow's
  // colour and timing while it is hidden.
  object.SetActive(false);
  return object;
}

}  // namespace

Object& BuildSky(World& world) {
  World::Batch batch(world);
  Object& root = world.Create("Sky");
  Picture(world, root, "sky", "Sky/day", kSkyOrder);
  Object& ink = Faded(world, root, "night1", "Sky/night1", kInkVeilOrder, kVeilFadeSpeed);
  Object& dim = Faded(world, root, "night2", "Sky/night2", kDimVeilOrder, kVeilFadeSpeed);
  Object& stars = BuildStarField(world, root);
  Object& glow = Faded(world, root, "glow", "Sky/glow", kGlowOrder, kGlowFadeSpeed);
  glow.Get<SpriteRenderer>()->color = kSunsetGlow;
  auto* glowFade = glow.Get<SpriteAutoFade>();
  // Of the faded layers only the glow sets auto_ and a waiting time; the veils keep the fade's
  // defaults for both.
  glowFade->auto_ = true;
  glowFade->waitForSeconds = kGlowStays;

  int n = 0;
  for (const CloudPlace& place : kClouds) {
    SpriteRenderer& sprite =
        Picture(world, root, fmt::format("cloud{}", ++n), place.picture, kCloudOrder, place.position);
    // The dusk clouds, cloud5 to cloud7, are active but start with alpha 0, and their night colour
    // has alpha 0 as well. They stay unseen until something gives them another colour, while
    // cloud1 to cloud4 show from the start.
    if (place.onlyAtDusk) sprite.color = Color::White().WithAlpha(0);
    auto& fire = sprite.object().Add<FireCloud>();
    fire.fireColor_sunset = kSunsetFire;
    fire.fireColor_sunrise = kSunriseFire;
    fire.nightColor = place.onlyAtDusk ? kCloudNight.WithAlpha(0) : kCloudNight;
  }

  auto& time = root.Add<TimeOnHill>();
  time.nights = {&ink, &dim};
  time.star = &stars;
  time.sunrise_set = &glow;
  return root;
}

}  // namespace knoll
