/*
 * Checks small garden rules without a world: where the planter may sow, which page the seed bag
 * opens on, which species the first gift is, and how lengthening counts. PlanterGround is the one
 * with state; it is fed entered, stayed and exited contacts in the order a scene might report
 * them, and asked after them whether sowing is allowed.
 */
#include <gtest/gtest.h>

#include "garden/ActiveSeedBag.h"
#include "garden/Ground.h"
#include "garden/PlantTree.h"
#include "garden/SeedMaster.h"
#include "garden/SeedPanel.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

TEST(PlanterGround, EarthAllowsAndARootRefusesWhateverTheEarthUnderItReports) {
  PlanterGround ground;
  ground.Entered(GroundKind::Earth, 3, false);
  EXPECT_TRUE(ground.Allowed());
  EXPECT_EQ(ground.layer, 3);
  ground.Entered(GroundKind::Root, 1, false);  // a root on the earth
  // Root and earth both keep reporting while they overlap, and earth speaks last here, so the
  // latest report alone must not decide.
  for (int step = 0; step < 3; ++step) {
    ground.Stayed(GroundKind::Root);
    ground.Stayed(GroundKind::Earth);
    EXPECT_FALSE(ground.Allowed());
  }
  ground.Exited(GroundKind::Root);
  ground.Stayed(GroundKind::Earth);
  EXPECT_TRUE(ground.Allowed());
  ground.Exited(GroundKind::Earth);
  EXPECT_FALSE(ground.Allowed());
}

TEST(PlanterGround, TheRiverTakesOnlyWhatItIsOpenFor) {
  PlanterGround ground;
  ground.Entered(GroundKind::River, 2, false);
  EXPECT_FALSE(ground.Allowed());
  // The river is entered again with the flag set, which must lift the earlier refusal.
  ground.Entered(GroundKind::River, 2, true);
  EXPECT_TRUE(ground.Allowed());
  EXPECT_TRUE(ground.inWater);
  EXPECT_EQ(ground.layer, 2);
  ground.Exited(GroundKind::River);
  EXPECT_FALSE(ground.Allowed() || ground.inWater);
}

TEST(PlanterGround, TheRiverOpensForSunflowersNearASolarTermAtItsMinutes) {
  EXPECT_TRUE(RiverOpen(Tree::sunFlower, true, 35));
  EXPECT_TRUE(RiverOpen(Tree::sunFlower, true, 0));
  EXPECT_TRUE(RiverOpen(Tree::sunFlower, true, 10));
  EXPECT_FALSE(RiverOpen(Tree::sunFlower, true, 20));
  EXPECT_FALSE(RiverOpen(Tree::sunFlower, false, 35));
  EXPECT_FALSE(RiverOpen(Tree::ginkgo, true, 35));
}

TEST(SeedBag, OpensOnThePageOfTheSeedsHeld) {
  EXPECT_EQ(FirstBagPage({{Tree::yulania, 1}}, 4), 0);
  EXPECT_EQ(FirstBagPage({{Tree::cynometra, 2}, {Tree::sophora, 1}}, 4), 0);
  EXPECT_EQ(FirstBagPage({{Tree::metasequoia, 1}}, 4), 1);
  // A result of -1 means that no page was found; a seed listed with a count of 0 does not count as
  // held.
  EXPECT_EQ(FirstBagPage({{Tree::ficus, 3}, {Tree::prunus, 0}}, 4), -1);
  EXPECT_EQ(FirstBagPage({{Tree::prunus, 1}}, 1), -1);
  EXPECT_EQ(FirstBagPage({}, 4), -1);
}

TEST(SeedBag, TheFirstGiftIsOneOfTheFirstNineSpecies) {
  // The draw runs from 1 to 9, and both ends are checked.
  EXPECT_EQ(FirstGiftSpecies(1), Tree::prunus);
  EXPECT_EQ(FirstGiftSpecies(9), Tree::yulania);
}

TEST(Lengthening, TheReveredTreesAgeAddsABonus) {
  platform::Random random(11);
  for (int i = 0; i < 200; ++i) {
    // The draws are random, so just their ranges are checked: 1 to 5 at age 400, 0 to 2 at 200,
    // and always 0 at 180.
    const int year = AgeBonusDays(400, random), half = AgeBonusDays(200, random);
    EXPECT_GE(year, 1);
    EXPECT_LE(year, 5);
    EXPECT_GE(half, 0);
    EXPECT_LE(half, 2);
    EXPECT_EQ(AgeBonusDays(180, random), 0);
  }
}

TEST(Lengthening, LightOfTheHourHidesItsDays) {
  EXPECT_TRUE(LightOfTheHour(Objects::SunLight, true));
  EXPECT_TRUE(LightOfTheHour(Objects::StarLight, false));
  EXPECT_FALSE(LightOfTheHour(Objects::SunLight, false));
  EXPECT_FALSE(LightOfTheHour(Objects::Water, true));
}

}  // namespace
}  // namespace knoll
