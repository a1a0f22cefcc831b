#pragma once

#include <array>

#include "shell/Season.h"

namespace knoll {

/// What one evaluation of the hour finds: plain night or day, or the beginning of a sunrise or a sunset.
enum class DayPhase { night, sunrise, day, sunset };

/// The hour's phase, the first matching rule winning: before sunrise it is night; in the sunrise hour a
/// night turns to sunrise; before sunset it is day; in the sunset hour a day turns to sunset; after that,
/// night. A transition whose hour was missed gives plain day or plain night.
DayPhase PhaseAt(int hour, float sunrise, float sunset, bool day);

/// The sunrise and sunset hours indexed by season: none, spring, summer, autumn, winter.
using SeasonHours = std::array<int, 5>;
inline constexpr SeasonHours kSunriseHours{7, 7, 6, 7, 8};
inline constexpr SeasonHours kSunsetHours{19, 19, 20, 19, 18};

inline float HourOf(const SeasonHours& hours, Season season) {
  return static_cast<float>(hours[static_cast<int>(season)]);
}

}  // namespace knoll
