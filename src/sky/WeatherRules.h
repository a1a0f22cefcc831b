#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "shell/Season.h"
#include "sky/WeatherMasterState.h"

namespace knoll {

/// The rain of a snow day never stops.
inline constexpr int kSnowStopHour = 24;

/// What the six species of the day decide.
struct SpeciesWeather {
  Weather weather = Weather::sun;
  /// The hour at which rain stops.
  int stopHour = 1;
  /// The digit of the sum, which the petal-day test compares with the hill id.
  int digit = 0;
  /// A summer day of passing showers.
  bool showerDay = false;
  /// A December or January day whose rain falls as snow.
  bool snowDay = false;
};

/// The sum of the day's species. A number below zero counts as zero, and the sum is wide enough for any six
/// numbers, so a strange reply can never make it negative.
long long SpeciesSum(const std::vector<int>& species);

/// Rain stops at an hour taken from the same sum that brought it, never before one o'clock.
int RainStopHour(long long speciesSum);

/// The weather of the sum's last digit: rain for 1 and 2, clouds for 4 and 5, and for 6 and 7 summer
/// showers, snow in December and January, rain otherwise; sun for the rest.
SpeciesWeather WeatherOfSpecies(long long speciesSum, Season season, int month);

/// The server's number for the day, when it names one of the weathers.
std::optional<Weather> ServerWeather(int weatherNum);

/// The weather saved as "date;number" for `today`; nothing for another day or a malformed entry. A number
/// that does not parse or names no weather reads as sun.
std::optional<Weather> SavedWeather(std::string_view entry, std::string_view today);

/// The digit that a hill id's first character stands for in the petal-day test: '0'..'9' for themselves,
/// 'a' for 10 (never a digit), 'b'..'f' for 1..5. Nothing for an empty id or another character.
std::optional<int> PetalDigit(std::string_view hillId);

/// More than six flowers whose colours, a strange one counting as the first, cover all seven.
bool HasSevenColours(const std::vector<int>& colours);

/// Which rainbow window a stopping rain opens at this hour.
struct RainbowWindow {
  bool morning = false;
  bool afternoon = false;
};
RainbowWindow WindowAt(int hour, float sunrise, float sunset);

/// The window is open now: the two hours after sunrise for a morning rainbow, the two before sunset for an
/// afternoon one, never at night.
bool RainbowAllowed(RainbowWindow window, bool day, int hour, float sunrise, float sunset);

/// Snow lies today: in December or January of winter, when the cover was already noted today or it snowed
/// yesterday.
bool SnowCoverToday(Season season, const platform::DateTime& today, std::string_view snowCoverDate,
                    std::string_view snowDate);

}  // namespace knoll
