/*
 * Runs the weather rules as plain functions of their arguments, with no world, clock or prefs.
 * SpeciesSum adds up six species and WeatherOfSpecies turns the sum into a weather, an hour for
 * the rain to stop and the shower and snow flags. ServerWeather and SavedWeather read the two
 * other sources a day's weather can have. The remaining tests cover the rules that build on the
 * weather: petals, rainbows and snow cover.
 */
#include "sky/WeatherRules.h"

#include <climits>

#include <gtest/gtest.h>

namespace knoll {
namespace {

using platform::DateTime;

TEST(WeatherRules, TheLastDigitOfTheSumDecidesTheWeatherAndTheHourTheRainStops) {
  struct Case {
    long long sum;
    Season season;
    int month;
    Weather weather;
    int stopHour;
    bool shower;
    bool snow;
  };
  // The stop hour is the sum modulo 24, but at least 1: 61 gives 13 and 99 gives 3. The digit 6
  // depends on the season and month: 66 is sun with a shower in July, snow until 24 in December,
  // and plain rain until 18 in November.
  const Case cases[] = {
      {61, Season::summer, 6, Weather::rain, 13, false, false},
      {72, Season::summer, 6, Weather::rain, 1, false, false},  // 72 mod 24 is 0: never before one o'clock
      {73, Season::summer, 6, Weather::sun, 1, false, false},
      {64, Season::spring, 4, Weather::cloud, 16, false, false},
      {85, Season::autume, 9, Weather::cloud, 13, false, false},
      {66, Season::summer, 7, Weather::sun, 18, true, false},
      {66, Season::winter, 12, Weather::rain, 24, false, true},
      {67, Season::winter, 1, Weather::rain, 24, false, true},
      {66, Season::winter, 11, Weather::rain, 18, false, false},
      {76, Season::spring, 4, Weather::rain, 4, false, false},
      {80, Season::winter, 12, Weather::sun, 8, false, false},
      {99, Season::spring, 3, Weather::sun, 3, false, false},
  };
  for (const Case& c : cases) {
    const SpeciesWeather result = WeatherOfSpecies(c.sum, c.season, c.month);
    EXPECT_EQ(result.weather, c.weather) << c.sum;
    EXPECT_EQ(result.stopHour, c.stopHour) << c.sum;
    EXPECT_EQ(result.showerDay, c.shower) << c.sum;
    EXPECT_EQ(result.snowDay, c.snow) << c.sum;
    EXPECT_EQ(result.digit, c.sum % 10) << c.sum;
  }
}

TEST(WeatherRules, StrangeSpeciesNumbersNeitherOverflowTheSumNorMakeItNegative) {
  EXPECT_EQ(SpeciesSum({1, 2, 3, 4, 5, 46}), 61);
  // A negative species counts as 0, so five fives make 25.
  EXPECT_EQ(SpeciesSum({-100, 5, 5, 5, 5, 5}), 25);
  const long long huge = SpeciesSum({INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX, INT_MAX});
  // The sum is 12884901882, far beyond an int, so it has to be added up as long long.
  EXPECT_EQ(huge, 6LL * INT_MAX);
  const SpeciesWeather result = WeatherOfSpecies(huge, Season::summer, 6);
  EXPECT_GE(result.digit, 0);
  EXPECT_GE(result.stopHour, 1);
  EXPECT_LT(result.stopHour, 24);
}

TEST(WeatherRules, OnlyTheFiveWeathersComeFromTheServerOrTheSavedEntry) {
  EXPECT_EQ(ServerWeather(-6), std::nullopt);
  EXPECT_EQ(ServerWeather(0), Weather::sun);
  EXPECT_EQ(ServerWeather(4), Weather::rainbow_aft);
  EXPECT_EQ(ServerWeather(5), std::nullopt);
  EXPECT_EQ(ServerWeather(INT_MAX), std::nullopt);

  struct Case {
    const char* entry;
    std::optional<Weather> weather;
  };
  // No value means the entry is not today's or does not have exactly two parts, which leaves the
  // weather to another source. An entry of today with an unreadable or unknown number is still an
  // answer, and the answer is sun.
  const Case cases[] = {
      {"2026-6-15;2", Weather::rain},   {"2026-6-15;3", Weather::rainbow_mor}, {"2026-6-14;2", std::nullopt},
      {"2026-6-15", std::nullopt},      {"2026-6-15;2;1", std::nullopt},       {"", std::nullopt},
      {"2026-6-15;rain", Weather::sun}, {"2026-6-15;9", Weather::sun},         {"2026-6-15;-1", Weather::sun},
      {"2026-6-15;", Weather::sun},
  };
  for (const Case& c : cases) EXPECT_EQ(SavedWeather(c.entry, "2026-6-15"), c.weather) << c.entry;
}

TEST(WeatherRules, AHillIdStandsForADigitByItsFirstCharacter) {
  struct Case {
    const char* id;
    std::optional<int> digit;
  };
  // Digits stand for themselves and 'b' to 'f' for 1 to 5. The letter 'a' gives 10, which no last
  // digit can equal, so such a hill never matches. Capitals are not accepted.
  const Case cases[] = {{"0f3e", 0},
                        {"9abc", 9},
                        {"a123", 10},
                        {"b000", 1},
                        {"f999", 5},
                        {"B000", std::nullopt},
                        {"g000", std::nullopt},
                        {"", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(PetalDigit(c.id), c.digit) << c.id;
}

TEST(WeatherRules, SevenColoursNeedMoreThanSixFlowersCoveringEveryColour) {
  EXPECT_TRUE(HasSevenColours({0, 1, 2, 3, 4, 5, 6}));
  EXPECT_FALSE(HasSevenColours({1, 2, 3, 4, 5, 6}));
  // A colour out of range marks the first.
  EXPECT_TRUE(HasSevenColours({9, 1, 2, 3, 4, 5, 6}));
  // Eight flowers are enough in number, but colour 3 is missing.
  EXPECT_FALSE(HasSevenColours({0, 1, 2, 4, 5, 6, 6, 0}));
}

TEST(WeatherRules, RainbowsShowInTheTwoHoursAfterSunriseOrBeforeSunsetAndNeverAtNight) {
  // Summer: sunrise at six, sunset at eight.
  EXPECT_TRUE(WindowAt(7, 6, 20).morning);
  // WindowAt only tells the morning side from the afternoon side, so three at night still counts
  // as morning. RainbowAllowed is what keeps the night out.
  EXPECT_TRUE(WindowAt(3, 6, 20).morning);
  EXPECT_TRUE(WindowAt(18, 6, 20).afternoon);
  EXPECT_TRUE(WindowAt(22, 6, 20).afternoon);
  const RainbowWindow noon = WindowAt(13, 6, 20);
  EXPECT_FALSE(noon.morning || noon.afternoon);

  const RainbowWindow morning{true, false}, afternoon{false, true};
  EXPECT_TRUE(RainbowAllowed(morning, true, 7, 6, 20));
  // The window is closed at its end: sunrise at 6 plus two hours makes 8 the first hour without a
  // rainbow.
  EXPECT_FALSE(RainbowAllowed(morning, true, 8, 6, 20));
  EXPECT_FALSE(RainbowAllowed(morning, true, 5, 6, 20));
  EXPECT_TRUE(RainbowAllowed(afternoon, true, 18, 6, 20));
  EXPECT_TRUE(RainbowAllowed(afternoon, true, 19, 6, 20));
  EXPECT_FALSE(RainbowAllowed(afternoon, true, 20, 6, 20));
  // The hour would fit, but the day flag is off, and that is enough to refuse.
  EXPECT_FALSE(RainbowAllowed(afternoon, false, 19, 6, 20));
}

TEST(WeatherRules, SnowLiesTheDayAfterSnowInDecemberAndJanuary) {
  const DateTime dec16 = *DateTime::Make(2026, 12, 16, 9);
  EXPECT_TRUE(SnowCoverToday(Season::winter, dec16, "0", "2026-12-15"));
  // The cover date comes third and the snow date fourth. Cover lies if the first is today or the
  // second is yesterday.
  EXPECT_TRUE(SnowCoverToday(Season::winter, dec16, "2026-12-16", ""));
  EXPECT_FALSE(SnowCoverToday(Season::winter, dec16, "0", "2026-12-14"));
  // Snow of the same day does not count as cover yet.
  EXPECT_FALSE(SnowCoverToday(Season::winter, dec16, "0", "2026-12-16"));
  EXPECT_FALSE(SnowCoverToday(Season::winter, dec16, "0", ""));
  // An outdated cover date and an unreadable snow date mean no cover, not an error.
  EXPECT_FALSE(SnowCoverToday(Season::winter, dec16, "2026-12-15", "not a date"));
  // Across the new year, and not in November.
  EXPECT_TRUE(SnowCoverToday(Season::winter, *DateTime::Make(2027, 1, 1, 9), "0", "2026-12-31"));
  EXPECT_FALSE(SnowCoverToday(Season::winter, *DateTime::Make(2026, 11, 20, 9), "0", "2026-11-19"));
}

}  // namespace
}  // namespace knoll
