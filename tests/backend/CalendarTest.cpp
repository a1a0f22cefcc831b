/*
 * Checks the day, time and season helpers against fixed dates, then the species that a day or one
 * of its hours brings. Each input is a literal date or instant, so the tests need no clock and no
 * server. WeatherOf works out a weather name from a day's species, and the walk over a whole year
 * uses it to show that each weather can occur.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "backend/Calendar.h"
#include "backend/DailyTrees.h"

namespace knoll::backend {
namespace {

using namespace std::chrono;

TEST(Calendar, TheGameDayIsUtcPlusEight) {
  // 16:05:09 UTC plus eight hours is 00:05:09 of the next day, here also the next year. At 15:59
  // UTC the game's clock shows 23:59, so the day has not turned yet.
  const sys_seconds lateUtc = sys_days{2026y / 12 / 31} + 16h + 5min + 9s;
  EXPECT_EQ(DayText(GameDay(lateUtc)), "2027-01-01");
  EXPECT_EQ(TimeText(GameWallTime(lateUtc)), "00:05:09");
  EXPECT_EQ(DayText(GameDay(sys_days{2026y / 12 / 31} + 15h + 59min)), "2026-12-31");
}

TEST(Calendar, ParsesOnlyDaysThatExist) {
  // 2024 is a leap year, so 29 February stands; month and day may also have a single digit.
  EXPECT_EQ(ParseDay("2024-02-29"), sys_days{2024y / 2 / 29});
  EXPECT_EQ(ParseDay("2024-2-9"), sys_days{2024y / 2 / 9});
  // Each text breaks one rule: a leap day in a common year, month 13 or 0, a short year, other
  // separators, a trailing letter, a missing day, nothing at all, or signs before the digits.
  for (const char* text : {"2023-02-29", "2024-13-01", "2024-00-10", "24-01-01", "2024/01/01", "2024-01-01T",
                           "2024-01-", "", "-1-1", "2024-+1-01"})
    EXPECT_FALSE(ParseDay(text)) << text;
}

TEST(Calendar, SeasonsTurnOnTheGamesDays) {
  // The rows stand on both sides of the turns on 3 February, 5 May and 7 November; 1 January shows
  // that winter runs on over the end of the year.
  const struct {
    sys_days day;
    Season season;
  } cases[] = {
      {2026y / 2 / 2, Season::winter},  {2026y / 2 / 3, Season::spring}, {2026y / 5 / 4, Season::spring},
      {2026y / 5 / 5, Season::summer},  {2026y / 8 / 7, Season::autume}, {2026y / 11 / 6, Season::autume},
      {2026y / 11 / 7, Season::winter}, {2026y / 1 / 1, Season::winter},
  };
  for (const auto& c : cases) EXPECT_EQ(SeasonOf(c.day), c.season) << DayText(c.day);
}

/// The weather that the game derives from the six species of a day, as a name.
std::string WeatherOf(sys_days day) {
  int sum = 0;
  for (int species : SixSpecies(day)) sum += species;
  // Only the last digit of the sum counts: a sum of 124 gives 4 and so cloud, while 0, 3, 8 and 9
  // fall through to sun.
  switch (sum % 10) {
    case 1:
    case 2:
      return "rain";
    case 4:
    case 5:
      return "cloud";
    case 6:
    // The date decides here: a summer day gets a shower, December and January get snow, and the
    // rest get rain, winter days in February or November among them.
    case 7: {
      const unsigned month = static_cast<unsigned>(year_month_day{day}.month());
      if (SeasonOf(day) == Season::summer) return "shower";
      return month == 12 || month == 1 ? "snow" : "rain";
    }
    default:
      return "sun";
  }
}

TEST(DailyTrees, OverAYearEverySpeciesAndEveryWeatherComes) {
  std::set<int> species;
  std::set<std::string> weathers;
  for (sys_days day = 2026y / 1 / 1; day < sys_days{2027y / 1 / 1}; day += days{1}) {
    for (int s : SixSpecies(day)) {
      ASSERT_GE(s, 1);
      ASSERT_LE(s, kSpeciesCount);
      species.insert(s);
    }
    weathers.insert(WeatherOf(day));
  }
  // Each number was checked to lie from 1 to kSpeciesCount, so a set of that size must hold every
  // one of them.
  EXPECT_EQ(species.size(), static_cast<std::size_t>(kSpeciesCount));
  EXPECT_EQ(weathers, (std::set<std::string>{"cloud", "rain", "shower", "snow", "sun"}));
}

TEST(DailyTrees, SpeciesLeanToTheSeasonsBand) {
  const struct {
    Season season;
    int first, last;
  } bands[] = {
      {Season::spring, 1, 10}, {Season::summer, 11, 20}, {Season::autume, 21, 30}, {Season::winter, 31, 42}};
  for (const auto& band : bands) {
    int inBand = 0, all = 0;
    for (sys_days day = 2026y / 1 / 1; day < sys_days{2027y / 1 / 1}; day += days{1}) {
      if (SeasonOf(day) != band.season) continue;
      for (int s : SixSpecies(day)) {
        // The comparison adds 1 for a species inside the band and 0 otherwise.
        inBand += s >= band.first && s <= band.last;
        ++all;
      }
    }
    // More than six in ten must lie in the band, written without division: of 600 draws, 361 pass
    // and 360 do not.
    EXPECT_GT(inBand * 10, all * 6) << "season " << static_cast<int>(band.season);
  }
}

TEST(DailyTrees, AReservedHourAlwaysGivesTheSameSpeciesOfThatDay) {
  const sys_seconds now = sys_days{2026y / 3 / 21} + 4h;  // noon in UTC+8
  const int card = HourCard("2026-03-21", 11, now);
  const auto six = SixSpecies(2026y / 3 / 21);
  EXPECT_NE(std::find(six.begin(), six.end(), card), six.end());
  // Once the hour has come, a later clock must not change its card.
  EXPECT_EQ(HourCard("2026-03-21", 11, now + days{300}), card);
  EXPECT_EQ(HourCard("2026-3-21", 11, now), card);
  std::set<int> ofTheDay;
  // Hours 0 to 12 have all come by noon. Hour 13 would add kHourNotCome to the set and make it
  // look more varied than the cards are.
  for (int hour = 0; hour <= 12; ++hour) ofTheDay.insert(HourCard("2026-03-21", hour, now));
  EXPECT_GT(ofTheDay.size(), 1u);
}

TEST(DailyTrees, HoursThatHaveNotComeOrCannotExistBringNoCard) {
  const sys_seconds noon = sys_days{2026y / 3 / 21} + 4h;
  EXPECT_EQ(HourCard("2026-03-21", 13, noon), kHourNotCome);
  EXPECT_EQ(HourCard("2026-03-22", 0, noon), kHourNotCome);
  EXPECT_GT(HourCard("2026-03-21", 12, noon), 0);  // the hour that has just begun
  // Hour 24 lies ahead of noon too, but it must count as impossible and not as an hour to wait
  // for.
  EXPECT_EQ(HourCard("2026-03-21", 24, noon), kHourImpossible);
  EXPECT_EQ(HourCard("2026-03-21", -1, noon), kHourImpossible);
  EXPECT_EQ(HourCard("2026-02-30", 3, noon), kHourImpossible);
  EXPECT_EQ(HourCard("tomorrow", 3, noon), kHourImpossible);
}

}  // namespace
}  // namespace knoll::backend
