/*
 * Rules for a flower's kind, colour and remaining days, and for which saved records may be placed.
 * FlowerKind starts from ClockFlower's choice, replaces or shifts it near a solar term, and then
 * forces it into range. The functions keep no state; chance comes only from the generator passed
 * in.
 */
#include "garden/FlowerRules.h"

#include <cmath>

#include "engine/render/SortingLayer.h"
#include "garden/TreeRules.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr int kMinutesPerKind = 10;
constexpr int kRandomSecondRemainder = 1;
constexpr int kOrdinaryKinds = 7;
// Near a solar term the kinds move up by seven: the term's own flowers.
constexpr int kSolarTermShift = 7;
constexpr int kLotus = 8, kWaterLily = 11, kTermFlower = 7;
// The river's second half hour grows water lilies eight times in ten; its first only when two draws agree.
constexpr int kRiverDraw = 10, kLilyAtLeast = 2, kEarlyLilyBelow = 2;
constexpr int kColourDays = 5;
constexpr int kRainbowAfternoonColour = 5, kRainbowMorningColour = 6;

bool Finite(glm::vec2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}
bool Finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
// Both bounds are exclusive: a record on Backdrop or Air itself is refused.
bool PlantingLayer(int layer) {
  return layer > static_cast<int>(SortingLayer::Backdrop) && layer < static_cast<int>(SortingLayer::Air);
}

}  // namespace

int ClockFlower(int minute, int second, platform::Random& random) {
  // Minutes 0 to 9 give 1, minute 25 gives 35 / 10 = 3, and minute 59 gives 6.
  int flower = (minute + kMinutesPerKind) / kMinutesPerKind;
  if (second % 4 == kRandomSecondRemainder) flower = random.Integer(0, kOrdinaryKinds);
  // Comes last so that the whole first minute gives kind 0, even when a random kind was drawn.
  if (minute == 0) flower = 0;
  return flower;
}

int FlowerKind(platform::DateTime now, const FlowerSowing& sowing, int layer, float y,
               platform::Random& random) {
  int flower = ClockFlower(now.Minute(), now.Second(), random);
  if (sowing.jieqi) {
    if (sowing.inRiver) {
      if (now.Minute() > kMinutesPerKind) {
        flower = random.Integer(0, kRiverDraw) >= kLilyAtLeast ? kWaterLily : kLotus;
      } else {
        const bool first = random.Integer(0, kRiverDraw) < kEarlyLilyBelow;
        const bool second = random.Integer(0, kRiverDraw) >= kLilyAtLeast;
        // Two chances in ten times eight in ten make a water lily 16 times in 100; otherwise it is
        // a lotus.
        flower = first && second ? kWaterLily : kLotus;
      }
    } else {
      const bool high = layer == static_cast<int>(SortingLayer::Hill) && y > kHillFlyY;
      const bool oddKind = flower == 1 || flower == 4;
      // Shifting 1 and 4 would give 8 and 11, the river's kinds, so they become 7 unless high on
      // the hill. The others move up, 3 to 10 and 6 to 13, the highest kind.
      flower = oddKind && !high ? kTermFlower : flower + kSolarTermShift;
    }
  }
  if (flower > maxFlowerIndex || flower < 0) flower = 0;
  return flower;
}

int FlowerColour(int dayOfMonth, bool rainbowMorning, bool rainbowAfternoon) {
  // The afternoon rainbow wins when both are set. Ordinary days give only 0 to 4, so 5 and 6 mark
  // a rainbow.
  if (rainbowAfternoon) return kRainbowAfternoonColour;
  if (rainbowMorning) return kRainbowMorningColour;
  return dayOfMonth % kColourDays;
}

double DaysLeft(const SunflowerInfo& info, platform::DateTime now) {
  return info.Birthday.AddDays(info.LeftDay).DaysSince(now);
}

bool CanBePlaced(const SunflowerInfo& info) {
  return info.Flower >= 0 && info.Flower <= maxFlowerIndex && PlantingLayer(info.LayerValue) &&
         !info.Birthday.IsZero() && Finite(info.Scale) && Finite(info.Pos) && std::isfinite(info.LeftDay);
}

bool CanBePlaced(const ChampignonInfo& info) {
  // No birthday is asked for here, since a mushroom still waiting for rain has a zero one.
  return info.Index >= 0 && info.Index <= kMaxMushroomIndex && PlantingLayer(info.LayerValue) &&
         Finite(info.Scale) && Finite(info.Pos);
}

bool AlwaysOpen(int kind, int color) {
  return kind == 5 || (kind == 4 && color == 0) || (kind == 11 && color == 5);
}

}  // namespace knoll
