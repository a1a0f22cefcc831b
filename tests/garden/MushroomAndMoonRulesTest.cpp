/*
 * Checks the pure rules for mushrooms, the moon and the shop flowers by calling them with fixed
 * inputs, without a world or a save. Where chance takes part, a Random with a fixed seed is passed
 * in, so a run repeats. The moon tests follow a chain: a phase gives a rising hour, that hour
 * gives a setting hour, and the two make the window in which a moment is looked up.
 */
#include <set>

#include <gtest/gtest.h>

#include "garden/MoonRules.h"
#include "garden/Mshop_Flower.h"
#include "garden/MushroomRules.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

using platform::DateTime;

TEST(MushroomRules, MushroomsOnOneRingAroundTheFirstShareAGroup) {
  // Groups hold indices with the larger first: 1.0 and 1.3, at 1 and 2, are near enough and give
  // {2, 1}.
  EXPECT_EQ(GetNearGroup({0, 1.0f, 1.3f}), (std::vector<std::vector<int>>{{2, 1}}));
  // The third lies below the ring's largest index, so it starts no ring of its own.
  EXPECT_EQ(GetNearGroup({0, 1.0f, 3.0f, 1.2f}), (std::vector<std::vector<int>>{{3, 1}}));
  EXPECT_EQ(GetNearGroup({0, 1.0f, 2.0f, 3.0f}), (std::vector<std::vector<int>>{}));
  // 2.0 and 2.2 are close too, but index 2 lies below 3, the largest index of the first ring, so
  // they form no group.
  EXPECT_EQ(GetNearGroup({0, 1.0f, 2.0f, 1.1f, 2.2f}), (std::vector<std::vector<int>>{{3, 1}}));
}

TEST(MushroomRules, OnlyKindsThatAreOnGrowAndKindFourWhenNoneIs) {
  platform::Random random(2);
  MushroomKinds some{};
  some[1] = some[6] = 1;
  std::set<int> seen;
  for (int i = 0; i < 500; ++i) seen.insert(MushroomValidIndex(some, random));
  EXPECT_EQ(seen, (std::set<int>{1, 6}));
  for (int i = 0; i < 50; ++i) EXPECT_EQ(MushroomValidIndex(MushroomKinds{}, random), 4);
}

TEST(MushroomRules, APointIsInsideATriangleWhenItSeesAFullTurn) {
  const glm::vec2 a{0, 0}, b{2, 0}, c{0, 2};
  EXPECT_TRUE(InsideTriangle({0.5f, 0.5f}, a, b, c));
  EXPECT_FALSE(InsideTriangle({1.5f, 1.5f}, a, b, c));
  EXPECT_FALSE(InsideTriangle({-0.1f, 0.5f}, a, b, c));
}

TEST(MoonRules, ThePhaseCountsFromTheFirstNewMoon) {
  const DateTime first = *DateTime::Make(2021, 2, 12, 6, 0, 0);
  EXPECT_EQ(MoonIndex(first), 0);
  EXPECT_EQ(MoonIndex(first.AddDays(14.765)), 6);
  // Half a day before the tenth return already counts as 0: the phase wraps and does not reach 12.
  EXPECT_EQ(MoonIndex(first.AddDays(29.53059 * 10 - 0.5)), 0);
  EXPECT_LT(MoonIndex(first.AddDays(-2)), 1);
}

TEST(MoonRules, TheMoonIsUpFromItsRiseToItsSetAcrossMidnight) {
  EXPECT_EQ(MoonUpTime(0), 6);
  EXPECT_EQ(MoonUpTime(8), 22);
  // Each phase rises two hours later, from 6: phase 9 gives 24, which wraps to 0.
  EXPECT_EQ(MoonUpTime(9), 0);
  EXPECT_EQ(MoonUpTime(11), 4);
  EXPECT_EQ(MoonDownTime(22), 10);
  // A setting at midnight stays 24 and is not wrapped to 0, while 22 + 12 = 34 becomes 10.
  EXPECT_EQ(MoonDownTime(12), 24);
  struct Case {
    int phase, hour, minute;
    bool up;
  };
  // Phase 8 rises at 22 and sets at 10, so 23:00 and 9:00 both fall inside one window that crosses
  // midnight.
  const Case cases[] = {{8, 23, 0, true},  {8, 9, 0, true},  {8, 12, 0, false}, {3, 23, 59, true},
                        {3, 11, 0, false}, {6, 20, 0, true}, {6, 7, 0, false}};
  for (const Case& c : cases) {
    const DateTime now = *DateTime::Make(2026, 6, 15, c.hour, c.minute);
    const float up = MoonUpTime(c.phase);
    EXPECT_EQ(MoonWindowAt(now, up, MoonDownTime(up)).Contains(now), c.up) << c.phase << " at " << c.hour;
  }
}

TEST(MoonRules, TheMoonCirclesOnceInTwelveHoursFromBelow) {
  const glm::vec3 start = MoonPlace(0, 0.5f), three = MoonPlace(3, 0.5f), six = MoonPlace(6, 0.5f);
  EXPECT_NEAR(start.y, -0.5f, 1e-5);
  EXPECT_NEAR(three.x, -0.5f, 1e-5);
  EXPECT_NEAR(three.y, 0, 1e-5);
  EXPECT_NEAR(six.x, 0, 1e-5);
  EXPECT_NEAR(six.y, 0.5f, 1e-5);
}

TEST(ShopFlowers, TheFlowerOfTheTenMinutesStandsOut) {
  // Minutes are not cut down to whole tens: 25 gives 3, not 2.
  EXPECT_EQ(KindOfTheMinute(25, false), 3);
  EXPECT_EQ(KindOfTheMinute(0, false), 0);
  EXPECT_EQ(KindOfTheMinute(25, true), 10);
  EXPECT_EQ(KindOfTheMinute(59, false), 6);
}

}  // namespace
}  // namespace knoll
