#pragma once

#include <array>

#include "engine/render/Color.h"
#include "garden/PlantRecords.h"

namespace knoll {

/// The highest flower kind; kinds run from 0 (the true sunflower) to this.
inline constexpr int maxFlowerIndex = 13;
/// The mushroom kinds run from 0 to this.
inline constexpr int kMaxMushroomIndex = 7;

inline constexpr float kFlowerLeastHeight = 1, kFlowerMostHeight = 1.5f;
/// A flower lives 6 to 9 whole days (the end is excluded).
inline constexpr int kFlowerLeastDays = 6, kFlowerDaysEnd = 10;
/// A flower's days count six-fold when it is kept longer.
inline constexpr double kFlowerDaysPerDay = 6;

/// What the sowing of a flower depends on besides the clock.
struct FlowerSowing {
  /// Today is near one of the 24 solar terms.
  bool jieqi = false;
  /// The flower stands in the river.
  bool inRiver = false;
  bool rainbowMorning = false;
  bool rainbowAfternoon = false;
};

/// The flower of the clock: one kind for each ten minutes of the hour, a random ordinary kind when the
/// second leaves 1 by 4, and the true sunflower on the hour.
int ClockFlower(int minute, int second, platform::Random& random);
/// The kind of a flower sown at `now` on that layer at that height. Near a solar term the river grows lotus
/// and water lilies and the land the term's own kinds; anything out of range becomes the true sunflower.
int FlowerKind(platform::DateTime now, const FlowerSowing& sowing, int layer, float y,
               platform::Random& random);
/// The blossom colour: the day of the month by five, or one of the two rainbow colours.
int FlowerColour(int dayOfMonth, bool rainbowMorning, bool rainbowAfternoon);

/// The seven blossom colours.
inline constexpr std::array<Color, 7> FlowerPalette = {{{0.95f, 0.44f, 0.44f, 1},
                                                        {0.99f, 0.63f, 0.41f, 1},
                                                        {1, 0.9f, 0.4f, 1},
                                                        {0.88f, 0.94f, 0.52f, 1},
                                                        {1, 0.71f, 0.75f, 1},
                                                        {0.34f, 0.54f, 0.66f, 1},
                                                        {0.52f, 0.45f, 0.67f, 1}}};
/// The true sunflower's yellow, given to its butterflies.
inline constexpr Color kSunflowerYellow{1, 0.92156863f, 0.015686275f, 1};
/// A colour index that names no colour reads as the first.
inline int PaletteIndex(int color) {
  return color >= 0 && color < static_cast<int>(FlowerPalette.size()) ? color : 0;
}

/// Days of life left at `now`.
double DaysLeft(const SunflowerInfo& info, platform::DateTime now);

/// Whether a saved record can stand on the hill: a kind in range, a planting layer and finite numbers (and,
/// for a flower, a real birthday). Others stay in their list untouched.
bool CanBePlaced(const SunflowerInfo& info);
bool CanBePlaced(const ChampignonInfo& info);

/// The blossom of these never closes at night.
bool AlwaysOpen(int kind, int color);

}  // namespace knoll
