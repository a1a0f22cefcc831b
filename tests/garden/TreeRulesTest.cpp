/*
 * Checks the garden's rules for trees at the values where their answers change. Each test calls
 * the rule functions with plain values or a TreeInfo filled in by hand, so no world or running
 * clock is involved.
 */
#include "garden/TreeRules.h"

#include <gtest/gtest.h>

namespace knoll {
namespace {

TEST(TreeRules, StagesByAgeInHours) {
  // A stage begins exactly on its hour (18, 36, 48), and an age below zero still counts as seed.
  const struct {
    double hours;
    GrowthStage stage;
  } cases[] = {{0, GrowthStage::seed},        {17 + 59.0 / 60, GrowthStage::seed},
               {18, GrowthStage::bud},        {35.9, GrowthStage::bud},
               {36, GrowthStage::littleTree}, {47.99, GrowthStage::littleTree},
               {48, GrowthStage::grown},      {-5, GrowthStage::seed}};
  for (const auto& c : cases) EXPECT_EQ(StageAtAge(c.hours), c.stage) << c.hours;
}

TEST(TreeRules, TheLastDayBeginsBelowOneDayLeft) {
  TreeInfo tree;
  tree.Birthday = *platform::DateTime::Make(2026, 6, 5, 12);
  tree.LeftDay = 10;
  // Ten days from 5 June at noon end on 15 June at noon, so exactly one is left here.
  EXPECT_DOUBLE_EQ(DaysLeft(tree, *platform::DateTime::Make(2026, 6, 14, 12)), 1);
  EXPECT_FALSE(InLastDay(1));
  EXPECT_TRUE(InLastDay(0.99));
  EXPECT_LT(DaysLeft(tree, *platform::DateTime::Make(2026, 6, 15, 13)), 0);
}

TEST(TreeRules, RootsAboveTheLandFly) {
  // The limit itself is still ground: a Hill flies only above 4.8.
  EXPECT_EQ(FlyKindOf("Hill", 4.8f), FlyKind::ground);
  EXPECT_EQ(FlyKindOf("Hill", 4.81f), FlyKind::hill);
  EXPECT_EQ(FlyKindOf("WaterFall", 5), FlyKind::hill);
  EXPECT_EQ(FlyKindOf("Rock", 3.45f), FlyKind::ground);
  EXPECT_EQ(FlyKindOf("Cliff", 3.5f), FlyKind::rock);
  EXPECT_EQ(FlyKindOf("Backdrop", 9), FlyKind::ground);
}

TEST(TreeRules, OneStarBellPerFull182Days) {
  EXPECT_EQ(StarBellCount(364), 2);
  EXPECT_EQ(StarBellCount(363), 1);
  EXPECT_EQ(StarBellCount(182), 0);
  EXPECT_EQ(StarBellCount(10), 0);
}

TEST(TreeRules, FruitHeartOdds) {
  EXPECT_EQ(FruitHeartOdds(30, true, 0), 35);
  EXPECT_EQ(FruitHeartOdds(120, false, 0), 5);
  EXPECT_EQ(FruitHeartOdds(20, false, 50), 100);
}

}  // namespace
}  // namespace knoll
