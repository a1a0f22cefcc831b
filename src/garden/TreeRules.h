#pragma once

#include <string_view>

#include "garden/PlantRecords.h"

namespace knoll {

/// The young stages a seedling shows, and the point where it becomes a grown tree.
enum class GrowthStage { seed, bud, littleTree, grown };

/// Below 18 hours a seed, then a bud, at 36 hours a little tree, and grown from 48 hours.
GrowthStage StageAtAge(double ageHours);

/// Days of life left at `now`: the birthday plus the lifetime, less now.
double DaysLeft(const TreeInfo& info, platform::DateTime now);
/// A tree in its last day has less than one day left.
inline bool InLastDay(double daysLeft) {
  return daysLeft < 1;
}

/// Whether a saved record can stand on the hill: a species with a picture (or the star or moon tree), a
/// planting layer, a real birthday and finite numbers. Others stay in the list untouched.
bool CanBePlaced(const TreeInfo& info);

/// Where a tree stands relative to the cloudy-day ground: on the land, or flying above the hill or the rocks.
enum class FlyKind { ground, hill, rock };
inline constexpr float kHillFlyY = 4.8f;
inline constexpr float kRockFlyY = 3.45f;
/// Trees whose root rises above the land of their layer fly.
FlyKind FlyKindOf(std::string_view layerName, float rootY, float hillFlyY = kHillFlyY,
                  float rockFlyY = kRockFlyY);

/// One star bell hangs for each full 182 days of the revered tree's age.
int StarBellCount(double oldestAgeDays);

/// The revered tree is older than this many days.
inline constexpr int kMinAgeForSheshen = 15;

/// A fruiting tree's chance of a heart on one try is one in the returned number: older trees and fewer hearts
/// held give more, the revered tree halves its part.
int FruitHeartOdds(double ageDays, bool sheshen, int heartsHeld);

}  // namespace knoll
