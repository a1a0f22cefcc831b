/*
 * Checks the star chart in the assets, the projection that places its stars and the sidereal time
 * that turns them. Chart() parses the real file, Named() picks a star from it and Place() projects
 * that star with the celestial pole at the origin and 0.1 units to a degree. Positions can
 * therefore be tested with plain vector arithmetic, and the sign of x or y tells the side of the
 * pole.
 */
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "sky/StarChart.h"

namespace knoll {
namespace {

std::vector<ChartStar> Chart() {
  // The path starts from the source tree, so the working directory does not matter. A file that
  // does not open gives an empty text, which shows up as wrong star counts.
  std::ifstream in(std::filesystem::path(KNOLL_SOURCE_DIR) / "assets/sky/stars.csv");
  std::stringstream text;
  text << in.rdbuf();
  return ParseStarChart(text.str());
}

// Returns a reference into the chart, so the caller must keep the chart alive. An unknown name
// throws, which fails the test.
const ChartStar& Named(const std::vector<ChartStar>& chart, const std::string& name) {
  for (const ChartStar& star : chart)
    if (star.name == name) return star;
  throw std::runtime_error("no star " + name);
}

glm::vec2 Place(const ChartStar& star, double sidereal = 0) {
  return SkyPlace(star.rightAscensionHours, star.declination, sidereal, 0.1f);
}

platform::DateTime At(int y, int m, int d, int h, int minute = 0) {
  // Dereferenced unchecked: the parts must form a date that exists.
  return *platform::DateTime::Make(y, m, d, h, minute);
}

TEST(StarChart, HoldsEveryConstellationWithItsNumberOfStarsJoinedWithinItself) {
  const std::vector<ChartStar> chart = Chart();
  std::map<Stars, int> counts;
  std::map<std::string, Stars> of;
  for (const ChartStar& star : chart) {
    ++counts[star.constellation];
    // Names must be unique over the whole chart, because a join refers to a star by its name
    // alone.
    EXPECT_TRUE(of.emplace(star.name, star.constellation).second) << "two stars named " << star.name;
  }
  for (Stars stars : kAllConstellations)
    EXPECT_EQ(counts[stars], StarCount(stars)) << "constellation " << static_cast<int>(stars);
  // A second pass, after every name is known, so that a join may point to a star further down the
  // chart.
  for (const ChartStar& star : chart)
    for (const std::string& join : star.joins) {
      ASSERT_TRUE(of.contains(join)) << star.name << " joins an unknown " << join;
      EXPECT_EQ(of[join], star.constellation) << star.name << " joins " << join << " across constellations";
    }
}

TEST(StarChart, SkipsRowsThatDoNotRead) {
  const std::vector<ChartStar> chart = ParseStarChart(
      "constellation,star,ra_hours,dec_degrees,magnitude,joins\n"
      "105,Caph,0.153,59.150,2.27,Schedar\n"
      "999,Nowhere,1,1,1,\n"
      "105,Off the sphere,1,95,1,\n"
      "105,No number,x,59,1,\n"
      "105,Short\n"
      "0,Sirius,6.752,-16.716,-1.46,\n");
  // Two rows remain, since 999 is no constellation, a declination of 95 passes the pole, "x" is no
  // number and one row is short. Sirius stays: constellation 0 reads as none and is allowed.
  ASSERT_EQ(chart.size(), 2u);
  EXPECT_EQ(chart[0].joins, std::vector<std::string>{"Schedar"});
  EXPECT_EQ(chart[1].constellation, Stars::none);
}

TEST(StarChart, ThePointersOfThePloughPointToPolarisAndCassiopeiaFacesItAcrossThePole) {
  const std::vector<ChartStar> chart = Chart();
  const glm::vec2 merak = Place(Named(chart, "Merak")), dubhe = Place(Named(chart, "Dubhe"));
  const glm::vec2 polaris = Place(Named(chart, "Polaris"));
  const glm::vec2 along = glm::normalize(dubhe - merak);
  const glm::vec2 toPolaris = polaris - dubhe;
  EXPECT_GT(glm::dot(toPolaris, along), 0) << "Polaris lies on beyond Dubhe";
  // With a unit vector along the Pointers, the cross product is the distance of Polaris from their
  // line.
  EXPECT_LT(std::abs(along.x * toPolaris.y - along.y * toPolaris.x), 0.3f)
      << "within three degrees of the line";
  const float gap = glm::length(toPolaris) / glm::length(dubhe - merak);
  EXPECT_GT(gap, 4) << "about five times the Pointers' own gap";
  EXPECT_LT(gap, 6.5f);
  // A negative dot product puts the two stars more than a quarter turn apart as seen from the
  // pole.
  EXPECT_LT(glm::dot(Place(Named(chart, "Alioth")), Place(Named(chart, "Ruchbah"))), 0);
}

TEST(StarChart, ThePloughStandsWhereItDoesAtTheHillsHour) {
  const std::vector<ChartStar> chart = Chart();
  const ChartStar& megrez = Named(chart, "Megrez");
  // Mid-April it crosses the meridian high above the pole before midnight; on New Year's evening it
  // lies low in the north-east, to the right of the pole as one faces north; on autumn evenings it sits
  // under the pole.
  const glm::vec2 spring = Place(megrez, HillSiderealDegrees(At(2026, 4, 15, 23, 30)));
  // Megrez lies about 33 degrees from the pole, so about 3.3 units; a y above 3 means it is almost
  // straight above.
  EXPECT_GT(spring.y, 3.0f);
  EXPECT_LT(std::abs(spring.x), 0.5f);
  const glm::vec2 winter = Place(megrez, HillSiderealDegrees(At(2026, 1, 1, 21)));
  EXPECT_GT(winter.x, 1.5f);
  EXPECT_LT(winter.y, -1.5f);
  const glm::vec2 autumn = Place(megrez, HillSiderealDegrees(At(2026, 10, 15, 21)));
  EXPECT_LT(autumn.y, -2.5f);
}

TEST(StarChart, SiderealTimeAtTheHillFollowsTheStandardEpoch) {
  // At noon on 1 January 2000 (UT), eight in the evening at the hill, Greenwich stood at 280.46 degrees.
  EXPECT_NEAR(HillSiderealDegrees(At(2000, 1, 1, 20)), 280.46061837 + kHillLongitude - 360, 1e-6);
  // A solar day carries the sky about 361 degrees.
  const double a = HillSiderealDegrees(At(2026, 3, 1, 22)), b = HillSiderealDegrees(At(2026, 3, 2, 22));
  // Adding 360 first keeps the difference positive when the angle has wrapped: from 359.5 to
  // 0.4856 is -359.0144, which becomes 0.9856.
  EXPECT_NEAR(std::fmod(b - a + 360, 360), 0.9856, 1e-3);
}

TEST(StarChart, TheFieldTurnsOnceInASiderealDay) {
  const platform::DateTime start = At(2020, 1, 25, 22, 32);
  // The rate is in degrees a minute: 360 minutes times 0.25068444 is 90.246.
  EXPECT_NEAR(SiderealTurn(start, start.AddSeconds(6 * 3600), 0.25068444f), 90.246f, 0.01f);
  const float day = SiderealTurn(start, start.AddSeconds(1436.07 * 60), 0.25068444f);
  // The product is within a thousandth of 360, so rounding may leave it just under a full turn or
  // wrap it to just over zero. Both are right.
  EXPECT_TRUE(day < 0.01f || day > 359.99f) << day;
}

}  // namespace
}  // namespace knoll
