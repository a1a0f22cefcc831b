#include <array>
#include <string>

#include "engine/World.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "garden/LightInBottle.h"
#include "garden/ShowObjectNum.h"
#include "scenes/Widgets.h"
#include "scenes/garden/Garden.h"
#include "shell/ImageAutoFade.h"

namespace knoll {
namespace {

// A column at the top right of the hill: the light bottle of the hour, then a row for each object held,
// its picture with its count beside it.
constexpr glm::vec2 kColumnFromTopRight{-40, -170};
constexpr float kRowHeight = 120;
constexpr glm::vec2 kIcon{96, 96};
constexpr glm::vec2 kCount{120, 80};
constexpr float kInset = 14;
constexpr glm::vec2 kRow{kIcon.x + kCount.x + 2 * kInset, kRowHeight - 10};
constexpr float kCountFont = 44;
constexpr float kBottleFadeSpeed = 1;
constexpr glm::vec2 kBottle{130, 130};
// A light just gained shows for a moment beside the bottle of the hour.
constexpr glm::vec2 kGainedAt{-kBottle.x - 20, 0};
constexpr float kGainedSeconds = 1.5f;

/// A row on a strip of paper, so that its count reads against any sky.
Object& Row(World& world, Object& column, const std::string& name, int index) {
  Object& row =
      widgets::Picture(world, column, name, "Panels/toast", {0, -kBottle.y - index * kRowHeight}, kRow);
  UiRect& rect = *row.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
  return row;
}

Object& Icon(World& world, Object& row, const std::string& picture) {
  return widgets::Picture(world, row, "picture", picture, {-kRow.x / 2 + kIcon.x / 2 + kInset, 0}, kIcon);
}

Object& CountLabel(World& world, Object& row) {
  Object& count = widgets::Node(world, row, "count", {kRow.x / 2 - kCount.x / 2 - kInset, 0}, kCount);
  UiText& text = count.Add<UiText>();
  text.fontSize = kCountFont;
  text.color = widgets::kInk;
  text.align = TextAlign::Center;
  text.verticalAlign = VerticalAlign::Middle;
  return count;
}

/// A light bottle hung from the top of the column, with the fade that shows and hides it.
ImageAutoFade& BottlePicture(World& world, Object& column, const std::string& name,
                             const std::string& picture, glm::vec2 at) {
  Object& bottle = widgets::Picture(world, column, name, picture, at, kBottle);
  UiRect& rect = *bottle.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {0.5f, 1};
  rect.pivot = {0.5f, 1};
  return bottle.Add<ImageAutoFade>();
}

/// The bottle of the light that works now, the sun's by day and the stars' at night, both in one place.
void Bottle(World& world, Object& column, bool sun) {
  ImageAutoFade& fade = BottlePicture(world, column, sun ? "sunBottle" : "starBottle",
                                      sun ? "Objects/SunLight" : "Objects/StarLight", {0, 0});
  fade.fadeSpeed = kBottleFadeSpeed;
  fade.dontDisactive = true;
  fade.wait_beforeFadeOff = false;
  fade.object().Add<LightInBottle>(sun);
}

/// The bottle of a light just gained, which shows for a moment and fades away.
Object& GainedLight(World& world, Object& column) {
  ImageAutoFade& fade = BottlePicture(world, column, "gotLight", "Objects/SunLight", kGainedAt);
  Object& gained = fade.object();
  fade.auto_ = true;
  fade.waitForSeconds = kGainedSeconds;
  gained.SetActive(false);
  return gained;
}

}  // namespace

Object& BuildObjectCounts(World& world, Object& canvas) {
  Object& column = widgets::Node(world, canvas, "objectCounts", {0, 0}, {kRow.x, kBottle.y + 3 * kRowHeight});
  UiRect& rect = *column.Get<UiRect>();
  rect.anchorMin = rect.anchorMax = rect.pivot = {1, 1};
  rect.anchoredPosition = kColumnFromTopRight;
  Bottle(world, column, true);
  Bottle(world, column, false);
  constexpr std::array<std::pair<Objects, const char*>, 3> kCounted{
      {{Objects::BirdSongs, "BirdSongs"}, {Objects::FruitHeart, "FruitHeart"}, {Objects::Water, "Water"}}};
  for (std::size_t i = 0; i < kCounted.size(); ++i) {
    const auto& [kind, name] = kCounted[i];
    Object& row = Row(world, column, std::string("count-") + name, static_cast<int>(i));
    Icon(world, row, std::string("Objects/") + name);
    CountLabel(world, row);
    row.Add<ShowObjectNum>(kind);
  }
  return GainedLight(world, column);
}

}  // namespace knoll
