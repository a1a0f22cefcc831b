/*
 * Turns plain numbers and date strings into decisions about the day's weather, and keeps no state
 * between calls. The species sum feeds both the weather and the hour the rain stops, so the two
 * are tied together. One range check decides which numbers name a weather, for the server's reply
 * and the saved entry alike. The rainbow takes two steps: a window is chosen for one hour, then
 * tested against another hour.
 */
#include "sky/WeatherRules.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <string>

#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr int kHoursOfDay = 24;
constexpr int kDigits = 10;
// These two bounds must stay the lowest and highest values of Weather, because ServerWeather casts
// whatever lies between them.
constexpr int kFirstWeather = static_cast<int>(Weather::sun);
constexpr int kLastWeather = static_cast<int>(Weather::rainbow_aft);
constexpr std::string_view kHexDigits = "0123456789abcdef";
constexpr std::size_t kFirstLetterAfterDigits = 11;
constexpr int kLetterShift = 10;
constexpr std::size_t kColours = 7;
constexpr std::size_t kLeastFlowersForColours = 7;
constexpr float kRainbowHours = 2;

bool SnowMonth(int month) {
  return month == 12 || month == 1;
}

}  // namespace

long long SpeciesSum(const std::vector<int>& species) {
  long long sum = 0;
  for (int number : species) sum += std::max(number, 0);
  return sum;
}

int RainStopHour(long long speciesSum) {
  // A sum of 47 stops the rain at 23; a sum of 48 leaves 0 and is raised to 1.
  return std::max(static_cast<int>(speciesSum % kHoursOfDay), 1);
}

SpeciesWeather WeatherOfSpecies(long long speciesSum, Season season, int month) {
  SpeciesWeather result;
  result.digit = static_cast<int>(speciesSum % kDigits);
  result.stopHour = RainStopHour(speciesSum);
  switch (result.digit) {
    case 1:
    case 2:
      result.weather = Weather::rain;
      break;
    case 4:
    case 5:
      result.weather = Weather::cloud;
      break;
    case 6:
    case 7:
      if (season == Season::summer) {
        // The weather stays sun here, so callers must read showerDay to tell this day from a plain
        // sunny one.
        result.showerDay = true;
      } else {
        result.weather = Weather::rain;
        if (SnowMonth(month)) {
          result.snowDay = true;
          result.stopHour = kSnowStopHour;
        }
      }
      break;
    default:
      break;
  }
  return result;
}

std::optional<Weather> ServerWeather(int weatherNum) {
  if (weatherNum < kFirstWeather || weatherNum > kLastWeather) return std::nullopt;
  return static_cast<Weather>(weatherNum);
}

std::optional<Weather> SavedWeather(std::string_view entry, std::string_view today) {
  const std::vector<std::string_view> parts = BasicMethod::Split(entry, ';');
  if (parts.size() != 2 || parts[0] != today) return std::nullopt;
  int number = kFirstWeather;
  const auto [end, error] = std::from_chars(parts[1].data(), parts[1].data() + parts[1].size(), number);
  // Trailing characters count as a failed parse: "2x" stops before the end and gives sun, while
  // "2" gives rain.
  if (error != std::errc() || end != parts[1].data() + parts[1].size()) return Weather::sun;
  return ServerWeather(number).value_or(Weather::sun);
}

std::optional<int> PetalDigit(std::string_view hillId) {
  if (hillId.empty()) return std::nullopt;
  const std::size_t place = kHexDigits.find(hillId.front());
  if (place == std::string_view::npos) return std::nullopt;
  const int value = static_cast<int>(place);
  // 'b' is at place 11 and becomes 1; 'a' is at place 10, keeps 10 and so matches no last digit.
  return place < kFirstLetterAfterDigits ? value : value - kLetterShift;
}

bool HasSevenColours(const std::vector<int>& colours) {
  if (colours.size() < kLeastFlowersForColours) return false;
  std::array<bool, kColours> seen{};
  for (int colour : colours) seen[colour >= 0 && colour < static_cast<int>(kColours) ? colour : 0] = true;
  return std::all_of(seen.begin(), seen.end(), [](bool marked) { return marked; });
}

RainbowWindow WindowAt(int hour, float sunrise, float sunset) {
  RainbowWindow window;
  const auto h = static_cast<float>(hour);
  // Hours before sunrise also open the morning window; RainbowAllowed holds the rainbow back until
  // sunrise.
  if (h < sunrise + kRainbowHours) {
    window.morning = true;
  } else if (h >= sunset - kRainbowHours) {
    window.afternoon = true;
  }
  return window;
}

bool RainbowAllowed(RainbowWindow window, bool day, int hour, float sunrise, float sunset) {
  if (!day) return false;
  const auto h = static_cast<float>(hour);
  if (window.morning && h >= sunrise && h < sunrise + kRainbowHours) return true;
  return window.afternoon && h >= sunset - kRainbowHours && h < sunset;
}

bool SnowCoverToday(Season season, const platform::DateTime& today, std::string_view snowCoverDate,
                    std::string_view snowDate) {
  if (season != Season::winter || !SnowMonth(today.Month())) return false;
  if (snowCoverDate == BasicMethod::DateToString(today)) return true;
  if (snowDate.empty()) return false;
  const platform::DateTime snowed = BasicMethod::StringToDate(snowDate);
  // Whole dates are compared, so on 1 January a snow date of 31 December still counts.
  return !snowed.IsZero() && snowed.Date() == today.AddDays(-1).Date();
}

}  // namespace knoll
