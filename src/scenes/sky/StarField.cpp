#include <algorithm>
#include <string>

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "scenes/sky/NightSky.h"
#include "shell/Rotate.h"
#include "shell/SpriteAutoFade.h"
#include "sky/Constellation.h"
#include "sky/ParentTint.h"
#include "sky/RiverBands.h"
#include "sky/StarChart.h"
#include "sky/StarReflection.h"
#include "sky/StarsRotate.h"

namespace knoll {
namespace {

// The pole stands high in the sky, above the middle of the hill; a world unit is ten degrees.
constexpr glm::vec3 kPole{0.5f, 13.0f, 1};
constexpr float kUnitsPerDegree = 0.1f;
constexpr int kStarsOrder = -7;
constexpr int kTracedOrder = -6;
constexpr float kStarsFadeSpeed = 0.03f;
constexpr float kTracedSpin = 30;

constexpr int kFieldTiles = 49;
constexpr int kPoleTile = 24;

// The water gives the sky back about a line between the horizon under the pole and the top of the pool,
// so the sky near the horizon lies farthest in the water and the pole's reflection in the river. The
// reflection lies over the river's picture and under the falls, which come later in the same order.
constexpr float kHorizon = kPole.y - static_cast<float>(kHillLatitude) * kUnitsPerDegree;
constexpr float kPoolTop = -2.9f;
constexpr glm::vec3 kReflectedPole{kPole.x, kHorizon + kPoolTop - kPole.y, 1};
constexpr int kReflectionOrder = 0;

const std::vector<std::string> kStarNotes = {"Sound/star-note-1", "Sound/star-note-2", "Sound/star-note-3",
                                             "Sound/star-note-4", "Sound/star-note-5"};
const std::vector<std::string> kConstellationDone = {"Sound/constellation-done"};

std::vector<ChartStar> ReadChart() {
  const Services& services = Platform();
  try {
    return ParseStarChart(platform::ReadFileBytes(*services.files, services.assetDir / "Sky/stars.csv"));
  } catch (const std::exception& error) {
    platform::Log(std::string("星表读取失败：") + error.what());
    return {};
  }
}

/// "star-Dubhe", "star-23-UMa": the name a finger reaches a star of the template by.
std::string TargetName(const std::string& star) {
  std::string name = "star-" + star;
  std::replace(name.begin(), name.end(), ' ', '-');
  return name;
}

void TemplateStar(World& world, Object& parent, const ChartStar& star) {
  Object& object = world.Create(star.name, &parent);
  const glm::vec2 at = SkyPlace(star.rightAscensionHours, star.declination, 0, kUnitsPerDegree);
  object.SetLocalPosition({at, 0});
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.SetSprite("Sky/star");
  sprite.SetSortingLayer(SortingLayer::Backdrop);
  sprite.sortingOrder = kTracedOrder;
  object.Add<Rotate>().speed = kTracedSpin;
  object.Get<Rotate>()->SetEnabled(false);
  auto& star_ = object.Add<Constellation>();
  star_.my_constelllation = star.constellation;
  star_.audios = kStarNotes;
  star_.last_audios = kConstellationDone;
  object.Add<Target>(TargetName(star.name));
}

void FieldTile(Object& object, int index) {
  auto& sprite = object.Add<SpriteRenderer>();
  sprite.SetSprite(fmt::format("Sky/stars/{}", index));
  sprite.SetSortingLayer(SortingLayer::Backdrop);
  sprite.sortingOrder = kStarsOrder;
}

std::vector<RiverBand> ReadRiverBands() {
  const Services& services = Platform();
  try {
    return ParseRiverBands(
        platform::ReadFileBytes(*services.files, services.assetDir / "Land/river_bands.csv"));
  } catch (const std::exception& error) {
    platform::Log(std::string("河面读取失败：") + error.what());
    return {};
  }
}

/// The field mirrored in the water: the same tiles turned upside down about the reflected pole, shown only
/// inside the bands of open water.
void BuildStarReflection(World& world, Object& sky, Object& skyPicture, const StarsRotate& turn) {
  Object& field = world.Create("starReflection", &sky);
  field.SetLocalPosition(kReflectedPole);
  field.Add<StarsRotate>().reflet = true;
  Object& picture = world.Create("reflectedStars", &field);
  picture.SetLocalRotation(-static_cast<float>(HillSiderealDegrees(turn.start)));
  picture.SetLocalScale({1, -1, 1});
  for (int i = 0; i < kFieldTiles; ++i) {
    Object& tile = world.Create(fmt::format("tile{}", i), &picture);
    auto& sprite = tile.Add<SpriteRenderer>();
    sprite.SetSprite(fmt::format("Sky/stars/{}", i));
    sprite.SetSortingLayer(SortingLayer::WaterFall);
    sprite.sortingOrder = kReflectionOrder;
    sprite.maskInteraction = MaskInteraction::VisibleInsideMask;
  }
  // The water keeps still while the reflection turns.
  Object& water = world.Create("openWater", &sky);
  for (const RiverBand& band : ReadRiverBands()) {
    Object& mask = world.Create("band", &water);
    mask.SetPosition({(band.low + band.high) * 0.5f, 0});
    mask.Add<SpriteMask>(band.high - band.low);
  }
  auto& reflection = field.Add<StarReflection>();
  reflection.sky = &skyPicture;
  reflection.picture = &picture;
  picture.SetActive(false);
}

}  // namespace

Object& BuildStarField(World& world, Object& sky) {
  Object& field = world.Create("starField", &sky);
  field.SetLocalPosition(kPole);
  auto& rotate = field.Add<StarsRotate>();

  // The picture stands as the sky stood at the epoch of the turn, at the hill's place.
  Object& stars = world.Create("stars", &field);
  stars.SetLocalPosition({0, 0, 0});
  stars.SetLocalRotation(static_cast<float>(HillSiderealDegrees(rotate.start)));
  // The picture comes in tiles; the one about the pole fades with the night and the others follow it.
  FieldTile(stars, kPoleTile);
  stars.Add<SpriteAutoFade>().fadeSpeed = kStarsFadeSpeed;
  for (int i = 0; i < kFieldTiles; ++i) {
    if (i == kPoleTile) continue;
    Object& tile = world.Create(fmt::format("tile{}", i), &stars);
    FieldTile(tile, i);
    tile.Add<ParentTint>();
  }

  Object& constellations = world.Create("constellations", &stars);
  constellations.SetLocalPosition({0, 0, 0});
  constellations.SetLocalRotation(0);
  for (const ChartStar& star : ReadChart())
    if (star.constellation != Stars::none) TemplateStar(world, constellations, star);
  constellations.SetActive(false);
  rotate.constellations = &constellations;
  stars.SetActive(false);
  BuildStarReflection(world, sky, stars, rotate);
  return stars;
}

}  // namespace knoll
