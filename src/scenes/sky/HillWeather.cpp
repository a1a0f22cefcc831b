/*
 * Builds the tree "Weather": the objects that rain, clouds, showers, the rainbow and the sounds
 * need, made once up front. RainDay and CloudDay each gather their parts under one hidden parent,
 * so that a single switch shows a whole day. No drops are made here; each pool receives functions
 * that make a raindrop, a snowflake or a petal when called. BuildWeather adds WeatherMaster after
 * the parts, since it is handed references to the two days and the rainbow, while the shower and
 * the sound objects keep their references in their own components. The snow cover hangs on the
 * land instead.
 */
#include "scenes/sky/HillWeather.h"

#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "shell/BgSounds.h"
#include "shell/SpriteAutoFade.h"
#include "shell/WeatherSound.h"
#include "sky/AccelerationDetect.h"
#include "sky/Cloud.h"
#include "sky/CloudDisappear.h"
#include "sky/MakeRainDrop.h"
#include "sky/NightTeinte.h"
#include "sky/Petal.h"
#include "sky/Raindrop.h"
#include "sky/Shower.h"
#include "sky/SnowCover.h"
#include "sky/SnowDrop.h"
#include "sky/WeatherMaster.h"

namespace knoll {
namespace {

// Drawing orders on the backdrop: over the sky's own clouds (-5), behind the far ridges (1 to 3). The
// rainbow stands in front of the farther ridges, its feet behind the nearest.
constexpr int kOvercastOrder = -4;
constexpr int kFarRainOrder = -3;
// Shared by the rain clouds, the white clouds of the cloudy day and the shower's clouds, so a
// change here moves all three.
constexpr int kRainCloudOrder = 4;
constexpr int kRainbowOrder = 2;
// The near rain falls over the trees of the hill, the front rain over everything on the land.
constexpr int kNearRainOrder = 30000;
constexpr int kFrontRainOrder = 0;
constexpr int kRippleOrder = 20;
// The cloud ground is on the Hill layer together with the near rain, whose 30000 puts its drops in
// front of these clouds.
constexpr int kCloudGroundOrder = -20000;

// The weather's colours by night.
constexpr Color kCloudNight{0.42f, 0.46f, 0.62f, 1};
constexpr Color kOvercastNight{0.3f, 0.34f, 0.5f, 1};
constexpr Color kDropNight{0.7f, 0.74f, 0.9f, 1};
constexpr Color kSnowNight{0.62f, 0.68f, 0.86f, 1};
// White at full alpha leaves the veil picture as it is painted; the cloudy day uses the same
// picture at three quarters of its strength.
constexpr Color kRainOvercast = Color::White();
constexpr Color kCloudOvercast{1, 1, 1, 0.75f};
// Rain clouds are heavier than the same picture on a day of showers' sun.
constexpr Color kRainCloudTint{0.8f, 0.82f, 0.88f, 1};
constexpr Color kCloudyTint{0.93f, 0.94f, 0.97f, 1};

// Drops fall from just above the view, which ends at 21.
constexpr float kDropsFrom = 22.5f;

/// Where a pool of drops hangs, how far its drops spread, and the band where they come down.
struct PoolPlace {
  const char* name;
  SortingLayer layer;
  int order;
  glm::vec3 at;
  // The lower and upper height of the band. The far rain's band, 4.5 to 9, meets the near rain's,
  // -10.5 to 4.5, without a gap, while the front rain's, -11 to -7, overlaps the foot of the near
  // one.
  float landLow, landHigh;
  int maxDrops;
  bool basicCloud, randomRainAmount;
  float dropScale;
};

// Far rain comes down behind the ridges; near rain over the slope; the front rain, few and large, in
// front of it all.
constexpr PoolPlace kDayPools[] = {
    {"rain far",
     SortingLayer::Backdrop,
     kFarRainOrder,
     {0.5f, kDropsFrom, 0},
     4.5f,
     9,
     150,
     false,
     true,
     0.6f},
    {"rain near",
     SortingLayer::Hill,
     kNearRainOrder,
     {0.5f, kDropsFrom, 0},
     -10.5f,
     4.5f,
     150,
     true,
     true,
     1},
    {"rain front",
     SortingLayer::Air,
     kFrontRainOrder,
     {0.5f, kDropsFrom, 0},
     -11,
     -7,
     100,
     false,
     true,
     1.4f},
};
// Apart from the name, these are the values of "rain near", so a shower falls on the slope as the
// near rain of a rainy day does. The two are separate copies: a change to one has to be repeated
// in the other to keep them alike.
constexpr PoolPlace kShowerPool = {"shower rain",
                                   SortingLayer::Hill,
                                   kNearRainOrder,
                                   {0.5f, kDropsFrom, 0},
                                   -10.5f,
                                   4.5f,
                                   150,
                                   true,
                                   true,
                                   1};

// HillSky.cpp has a CloudPlace, a Picture and a kCloudNight of its own. The unnamed namespaces
// keep them apart, but only as long as the two files are compiled as separate units.
struct CloudPlace {
  glm::vec3 at;
  float scale;
};

// Rain clouds gather across the top of the sky; the cloudy day has more of the white ones, lower.
constexpr CloudPlace kRainClouds[] = {
    {{-3.6f, 18.6f, 0}, 1.3f}, {{0.4f, 19.4f, 0}, 1.5f},  {{4.4f, 18.2f, 0}, 1.2f}, {{-1.8f, 15.8f, 0}, 1},
    {{2.8f, 15.2f, 0}, 0.9f},  {{-4.4f, 13.2f, 0}, 0.8f}, {{5.2f, 12.6f, 0}, 0.8f}};
constexpr CloudPlace kCloudyClouds[] = {{{-3.2f, 17.2f, 0}, 1.2f}, {{2.4f, 18.6f, 0}, 1.3f},
                                        {{0.2f, 14.4f, 0}, 1.1f},  {{-4.6f, 11.8f, 0}, 0.9f},
                                        {{4.8f, 12.8f, 0}, 1},     {{-1.2f, 10.4f, 0}, 0.8f}};
constexpr CloudPlace kShowerClouds[] = {
    {{-2.8f, 18.8f, 0}, 1.3f}, {{1.6f, 19.6f, 0}, 1.5f}, {{4.6f, 17.4f, 0}, 1.1f}};
// The cloud ground where the hill's fly trees stand, just above the top of the hill.
constexpr CloudPlace kCloudGround[] = {{{-5.2f, 5.0f, 0}, 1.6f},
                                       {{-3.2f, 5.25f, 0}, 1.8f},
                                       {{-1.0f, 5.1f, 0}, 1.7f},
                                       {{1.2f, 5.3f, 0}, 1.6f},
                                       {{3.1f, 5.05f, 0}, 1.5f}};

constexpr glm::vec3 kRainbowAfternoon{1.6f, 6.0f, 0};
constexpr glm::vec3 kRainbowMorning{-0.8f, 6.6f, 0};
constexpr float kRainbowScale = 1.25f;

// These vectors are filled during static initialisation, so BuildWeather must not be called from
// the static initialiser of another file.
const std::vector<std::string> kRainCloudPictures = {"Sky/raincloud1", "Sky/raincloud2"};
const std::vector<std::string> kCloudPictures = {"Sky/cloud1", "Sky/cloud2", "Sky/cloud3", "Sky/cloud4"};
const std::vector<std::string> kGroundPictures = {"Sky/treecloud1", "Sky/treecloud2"};
const std::vector<std::string> kPetalPictures = {"Sky/petal1", "Sky/petal2", "Sky/petal3", "Sky/petal4",
                                                 "Sky/petal5"};
const std::vector<std::string> kLeafPictures = {"Sky/leaf1", "Sky/leaf2", "Sky/leaf3", "Sky/leaf4",
                                                "Sky/leaf5"};
constexpr int kSnowPictures = 3;

SpriteRenderer& Picture(World& world, Object& parent, const std::string& name, const std::string& path,
                        SortingLayer layer, int order, glm::vec3 at = {0, 0, 0}) {
  Object& object = world.Create(name, &parent);
  object.SetLocalPosition(at);
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.SetSprite(path);
  sprite.SetSortingLayer(layer);
  sprite.sortingOrder = order;
  return sprite;
}

// Adds a tint without looking for one that is already there, unlike TintForNight in
// HillScenery.cpp, so call it once for an object.
void TintByNight(Object& object, Color night) {
  object.Add<NightTeinte>().color = night;
}

/// A cloud of the weather: one of its pictures, fading away when the sky clears.
Object& WeatherCloud(World& world, Object& parent, const std::string& name, const CloudPlace& place,
                     const std::vector<std::string>& pictures, Color tint, SortingLayer layer, int order,
                     bool mayStayAway) {
  // The list must hold at least one picture, since front() of an empty vector is undefined. The
  // sprite starts with that first picture, and Cloud below gets the whole list.
  SpriteRenderer& sprite = Picture(world, parent, name, pictures.front(), layer, order, place.at);
  sprite.color = tint;
  Object& cloud = sprite.object();
  cloud.SetLocalScale({place.scale, place.scale, 1});
  auto& look = cloud.Add<Cloud>();
  look.clouds = pictures;
  look.randomDisappear = mayStayAway;
  auto& fade = cloud.Add<SpriteAutoFade>();
  // Set for the clouds and the rainbow, but not for the veil in Overcast, which keeps the default.
  fade.appearAtOnce = true;
  cloud.Add<CloudDisappear>();
  TintByNight(cloud, kCloudNight);
  return cloud;
}

/// The grey veil over the sky of a rainy or cloudy day.
Object& Overcast(World& world, Object& parent, const std::string& name, Color colour) {
  SpriteRenderer& sprite =
      Picture(world, parent, name, "Sky/overcast", SortingLayer::Backdrop, kOvercastOrder);
  sprite.color = colour;
  Object& veil = sprite.object();
  auto& fade = veil.Add<SpriteAutoFade>();
  fade.fadeSpeed = 1;
  veil.Add<CloudDisappear>();
  TintByNight(veil, kOvercastNight);
  return veil;
}

// Handed to Raindrop as a function, so its signature has to match what the ripple member takes.
// The ripple has no parent, which keeps it independent of the drop's scale and lifetime, and it is
// given no position here, so the caller has to place it.
Object& MakeRipple(World& world) {
  Object& ripple = world.Create("ripple");
  auto& sprite = ripple.Add<SpriteRenderer>();
  sprite.SetSprite("Sky/ripple");
  sprite.SetSortingLayer(SortingLayer::WaterFall);
  sprite.sortingOrder = kRippleOrder;
  auto& fade = ripple.Add<SpriteAutoFade>();
  fade.fadeSpeed = 3;
  fade.auto_ = true;
  fade.waitForSeconds = 0.3f;
  return ripple;
}

/// The three templates of a pool's drops, on the pool's layer and order.
void GiveTemplates(MakeRainDrop& pool, const PoolPlace& place) {
  // The templates are called after this function has returned, so they capture copies of the order
  // and the scale. Capturing these locals by reference would leave the functions with dangling
  // references.
  const int order = place.order;
  const float scale = place.dropScale;
  pool.raindrop = [order, scale](World& world) -> Object& {
    Object& drop = world.Create("raindrop");
    drop.SetLocalScale({scale, scale, 1});
    auto& sprite = drop.Add<SpriteRenderer>();
    sprite.SetSprite("Sky/raindrop");
    // Only the order is set on a drop; the layer is left to the pool, whose own renderer carries
    // it. The same holds for the snowflake and the petal.
    sprite.sortingOrder = order;
    world.Create("ripple", &drop).SetLocalPosition({0, -0.4f * scale, 0});
    drop.Add<Raindrop>().ripple = MakeRipple;
    return drop;
  };
  pool.snowdrop = [order, scale](World& world) -> Object& {
    Object& flake = world.Create("snowflake");
    auto& sprite = flake.Add<SpriteRenderer>();
    // The bound passed is 4, one past the last of the three pictures, which are named snow1 to
    // snow3. The choice is made anew for each flake, since this runs whenever the template is
    // called.
    const int picture = Platform().random->Integer(1, kSnowPictures + 1);
    sprite.SetSprite(fmt::format("Sky/snow{}", picture));
    sprite.sortingOrder = order;
    auto& fade = flake.Add<SpriteAutoFade>();
    fade.fadeSpeed = 1;
    TintByNight(flake, kSnowNight);
    // The pool's scale changes a flake's range and not its size: 8 * 0.6 = 4.8 for the far pool, 8
    // for the near one and 11.2 for the front one.
    flake.Add<SnowDrop>().range = 8 * scale;
    return flake;
  };
  // Petals take only the order from the pool; its drop scale affects neither their size nor their
  // movement here.
  pool.petal = [order](World& world) -> Object& {
    Object& petal = world.Create("petal");
    auto& sprite = petal.Add<SpriteRenderer>();
    sprite.SetSprite(kPetalPictures.front());
    sprite.sortingOrder = order;
    sprite.color = Color{1, 0.72f, 0.8f, 1};
    auto& fade = petal.Add<SpriteAutoFade>();
    fade.fadeSpeed = 1;
    auto& falling = petal.Add<Petal>();
    falling.petals = kPetalPictures;
    falling.leafs = kLeafPictures;
    // The tint is present but switched off, and it is given no colour here, unlike the
    // snowflake's, which works from the start.
    petal.Add<NightTeinte>().SetEnabled(false);
    return petal;
  };
}

// Returns the pool active. The caller has to hide it: RainDay does so through the parent of its
// pools, BuildShower on the pool itself.
MakeRainDrop& Pool(World& world, Object& parent, const PoolPlace& place) {
  Object& object = world.Create(place.name, &parent);
  object.SetLocalPosition(place.at);
  object.Add<SpriteRenderer>().SetSortingLayer(place.layer);  // draws nothing: it gives its drops their layer
  auto& pool = object.Add<MakeRainDrop>();
  pool.maxDrops = place.maxDrops;
  pool.basicCloud = place.basicCloud;
  pool.randomRainAmount = place.randomRainAmount;
  pool.landLow = place.landLow;
  pool.landHigh = place.landHigh;
  GiveTemplates(pool, place);
  return pool;
}

/// Everything a rainy day shows: the veil, the rain clouds and the pools under them.
std::vector<Ref<Object>> RainDay(World& world, Object& root) {
  Object& rain = world.Create("rain day", &root);
  Overcast(world, rain, "overcast", kRainOvercast);
  int n = 0;
  // The last few may stay away, so that no two rainy days look alike.
  for (const CloudPlace& place : kRainClouds) {
    // Counted in a statement of its own because the call below uses n twice, for the name and for
    // the choice, and C++ does not fix the order in which arguments are evaluated. raincloud1 to
    // raincloud4 always take part; raincloud5 to raincloud7 may stay away.
    ++n;
    WeatherCloud(world, rain, fmt::format("raincloud{}", n), place, kRainCloudPictures, kRainCloudTint,
                 SortingLayer::Backdrop, kRainCloudOrder, n > 4);
  }
  for (const PoolPlace& place : kDayPools) Pool(world, rain, place);
  // Hiding the parent hides the veil, the clouds and the pools together while their own active
  // flags stay set, so showing the day takes one call. The returned list therefore holds just this
  // parent.
  rain.SetActive(false);
  return {&rain};
}

/// Everything a cloudy day shows: a lighter veil, white clouds, and the cloud ground above the hill.
std::vector<Ref<Object>> CloudDay(World& world, Object& root) {
  Object& clouds = world.Create("cloud day", &root);
  Overcast(world, clouds, "overcast", kCloudOvercast);
  int n = 0;
  for (const CloudPlace& place : kCloudyClouds)
    WeatherCloud(world, clouds, fmt::format("cloud{}", ++n), place, kCloudPictures, kCloudyTint,
                 SortingLayer::Backdrop, kRainCloudOrder, false);
  // The count starts again so that the ground clouds are named from ground1; they share the parent
  // with cloud1 to cloud6 but not their names.
  n = 0;
  for (const CloudPlace& place : kCloudGround)
    WeatherCloud(world, clouds, fmt::format("ground{}", ++n), place, kGroundPictures, Color::White(),
                 SortingLayer::Hill, kCloudGroundOrder, false);
  clouds.SetActive(false);
  return {&clouds};
}

// Starts hidden at its afternoon place. BuildWeather gives the master only the morning place, so
// the afternoon one exists nowhere but in this object's position.
Object& Rainbow(World& world, Object& root) {
  SpriteRenderer& sprite = Picture(world, root, "rainbow", "Sky/rainbow", SortingLayer::Backdrop,
                                   kRainbowOrder, kRainbowAfternoon);
  Object& rainbow = sprite.object();
  rainbow.SetLocalScale({kRainbowScale, kRainbowScale, 1});
  auto& fade = rainbow.Add<SpriteAutoFade>();
  fade.fadeSpeed = 0.05f;
  fade.appearAtOnce = true;
  rainbow.SetActive(false);
  return rainbow;
}

// The rain hangs beside the "shower" object and not under it, so that either can be switched
// without the other. Only the rain is hidden here; the shower object, its clouds and its veil are
// left active. Shower receives references to all of these, and the WeatherMaster is given none of
// them.
void BuildShower(World& world, Object& root) {
  Object& rain = Pool(world, root, kShowerPool).object();
  rain.SetActive(false);
  Object& object = world.Create("shower", &root);
  std::vector<Ref<Object>> clouds;
  int n = 0;
  for (const CloudPlace& place : kShowerClouds)
    clouds.emplace_back(&WeatherCloud(world, object, fmt::format("showercloud{}", ++n), place,
                                      kRainCloudPictures, kRainCloudTint, SortingLayer::Backdrop,
                                      kRainCloudOrder, false));
  Object& veil = Overcast(world, object, "overcast", kRainOvercast);
  auto& shower = object.Add<Shower>();
  shower.clouds = std::move(clouds);
  shower.sky = {&veil};
  shower.rainAllInOne = &rain;
}

void BuildSounds(World& world, Object& root) {
  Object& weather = world.Create("WeatherSound", &root);
  auto& sound = weather.Add<WeatherSound>();
  // Makes four sources on one object, two for each list. They are of one type, so a lookup by type
  // could not tell them apart; the lists are what keeps their roles distinct. The two sources of
  // BgSounds below are told apart by its two members in the same way.
  for (int i = 0; i < 2; ++i) {
    sound.audios.emplace_back(&weather.Add<AudioSource>());
    sound.along_rains.emplace_back(&weather.Add<AudioSource>());
  }
  Object& ambience = world.Create("BgSounds", &root);
  auto& bg = ambience.Add<BgSounds>();
  bg.Bird = &ambience.Add<AudioSource>();
  bg.Insect = &ambience.Add<AudioSource>();
}

/// The snow that lies on the land on a day after snow.
void BuildSnowCover(World& world, Object& land) {
  struct Cover {
    const char* piece;
    const char* picture;
  };
  // Each element names its type because a loop cannot deduce one from bare nested braces. A
  // further piece of land needs only another entry here.
  for (const Cover& cover : {Cover{"Hill/hill", "Land/snow_hill"}, Cover{"Rock/rock", "Land/snow_rock"}}) {
    Object* piece = land.FindChild(cover.piece);
    // Land without this piece simply goes without its snow, and the loop carries on with the next
    // one.
    if (!piece) continue;
    Object& snow = world.Create("snow", piece);
    snow.SetLocalPosition({0, 0, 0});
    snow.Add<SpriteRenderer>().SetSprite(cover.picture);
    snow.Add<SnowCover>();
    // BuildScenery tints every drawn piece of the land but skips those that already have a
    // NightTeinte. The snow therefore keeps this colour whether the weather is built before the
    // scenery or after it.
    TintByNight(snow, kSnowNight);
  }
}

// The four lists with an entry for each season all run spring, summer, autumn, winter. Keep that
// order when changing a sound, as nothing but its place ties an entry to its season.
void Sounds(WeatherMaster& master) {
  master.rainsAudio = {"rain-on-leaves"};
  master.sun_day_bird_insect_etc = {"spring-day-birds", "summer-day-birds", "autumn-day-birds",
                                    "winter-day-birds"};
  master.sun_night_bird_insect_etc = {"spring-night-insects", "summer-night-crickets",
                                      "autumn-night-crickets", "winter-night-wind"};
  master.rain_day_bird_insect_etc = {"spring-day-rain-birds", "summer-day-rain", "autumn-day-rain",
                                     "winter-day-snowfall"};
  master.rain_night_bird_insect_etc = {"spring-night-rain", "summer-night-rain", "autumn-night-rain",
                                       "winter-night-snowfall"};
  master.springBeesAudio = "bees-in-blossom";
  master.springFrogAudio = "frogs-by-the-pond";
  master.thunder = "thunder-far-off";
}

}  // namespace

Object& BuildWeather(World& world, Object& land) {
  World::Batch batch(world);
  Object& root = world.Create("Weather");
  BuildSounds(world, root);
  std::vector<Ref<Object>> rain = RainDay(world, root);
  std::vector<Ref<Object>> clouds = CloudDay(world, root);
  Object& rainbow = Rainbow(world, root);
  BuildShower(world, root);
  BuildSnowCover(world, land);

  auto& master = root.Add<WeatherMaster>();
  // The lists are moved into the master, so the local rain and clouds must not be used after these
  // two lines.
  master.rain = std::move(rain);
  master.cloud = std::move(clouds);
  master.rainbow = &rainbow;
  master.rainbow_dayPos = kRainbowMorning;
  Sounds(master);
  root.Add<AccelerationDetect>();
  return root;
}

}  // namespace knoll
