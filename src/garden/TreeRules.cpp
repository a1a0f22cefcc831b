/*
 * Holds the thresholds and sums behind a tree's stage, remaining life, placing, flight, bells and
 * hearts. The functions keep no state and take the time or age from the caller, so the same input
 * gives the same answer.
 */
#include "garden/TreeRules.h"

#include <algorithm>
#include <cmath>

#include "engine/render/SortingLayer.h"

namespace knoll {
namespace {

constexpr double kBudHours = 18;
constexpr double kLittleTreeHours = 36;
constexpr double kGrownHours = 48;
constexpr int kDaysPerBell = 182;

bool Finite(glm::vec3 v) {
  return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// A limit belongs to the later stage: exactly 18 hours is already a bud. A negative age counts as
// a seed.
GrowthStage StageAtAge(double ageHours) {
  if (ageHours < kBudHours) return GrowthStage::seed;
  if (ageHours < kLittleTreeHours) return GrowthStage::bud;
  if (ageHours < kGrownHours) return GrowthStage::littleTree;
  return GrowthStage::grown;
}

// Born 29.5 days ago with a LeftDay of 30, a tree has 0.5 left; the result turns negative once the
// life is over.
double DaysLeft(const TreeInfo& info, platform::DateTime now) {
  return info.Birthday.AddDays(info.LeftDay).DaysSince(now);
}

bool CanBePlaced(const TreeInfo& info) {
  const bool species =
      IsOrdinarySpecies(info.Species) || info.Species == Tree::starTree || info.Species == Tree::moonTree;
  // Both ends are excluded, so a record on Backdrop or Air itself is refused.
  const bool layer = info.LayerValue > static_cast<int>(SortingLayer::Backdrop) &&
                     info.LayerValue < static_cast<int>(SortingLayer::Air);
  return species && layer && !info.Birthday.IsZero() && Finite(info.Scale) && Finite(info.Position) &&
         std::isfinite(info.LeftDay);
}

FlyKind FlyKindOf(std::string_view layerName, float rootY, float hillFlyY, float rockFlyY) {
  if ((layerName == "Hill" || layerName == "WaterFall") && rootY > hillFlyY) return FlyKind::hill;
  if ((layerName == "Rock" || layerName == "Cliff") && rootY > rockFlyY) return FlyKind::rock;
  return FlyKind::ground;
}

int StarBellCount(double oldestAgeDays) {
  if (oldestAgeDays <= kDaysPerBell) return 0;
  // The age is cut to whole days first: 182 gives 0, 183 gives 1 and 364 gives 2.
  return static_cast<int>(oldestAgeDays) / kDaysPerBell;
}

int FruitHeartOdds(double ageDays, bool sheshen, int heartsHeld) {
  constexpr int kFullChance = 100;
  constexpr int kLeastOdds = 5;
  int d = kFullChance - static_cast<int>(ageDays);
  if (sheshen) d /= 2;
  const int a = std::min(d + std::max(heartsHeld, 0), kFullChance);
  // At 40 days, revered and with 7 hearts held, the result is 60 / 2 + 7 = 37. The lower bound
  // keeps the number that OfferHearts waits for within the range of its draw.
  return std::max(a, kLeastOdds);
}

}  // namespace knoll
