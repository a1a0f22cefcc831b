/*
 * Covers seeds from the first gift to a planted tree. SeedMaster keeps the counts in shared state
 * and in the store, seed buttons follow those counts, and the planter turns a seed into a tree
 * record if the ground under it allows. The planting tests use the garden's own ground and
 * triggers, so a drop has to be followed by some time before the ground can be asked.
 */
#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/ui/UiButton.h"
#include "garden/GardenState.h"
#include "garden/PlantTree.h"
#include "garden/Seed.h"
#include "garden/SeedMaster.h"
#include "garden/TreeSelf.h"
#include "scenes/garden/Garden.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

class SeedTest : public test::GardenFixture {
 protected:
  // The master has started by the time this returns: the first test reads the gift from the store
  // without running a frame.
  SeedMaster& Seeds() {
    World::Batch batch(world);
    return world.Create("Garden").Add<SeedMaster>();
  }
  std::map<Tree, int> Saved() { return store.Load<std::map<Tree, int>>("all_my_seeds"); }
};

TEST_F(SeedTest, TheFirstStartGivesOneSeedAndTheNextLoadsIt) {
  Seeds();
  const auto gift = Saved();
  ASSERT_EQ(gift.size(), 1u);
  EXPECT_EQ(gift.begin()->second, 1);
  // The gift is drawn from the kinds numbered 1 to 9.
  EXPECT_GE(static_cast<int>(gift.begin()->first), 1);
  EXPECT_LE(static_cast<int>(gift.begin()->first), 9);

  // Clears the memory but not the store, as a new start would. The same seed afterwards shows that
  // it was loaded and that no second gift was made.
  SeedStatics() = SeedMasterState{};
  Seeds();
  EXPECT_EQ(SeedStatics().all_my_seeds, gift);
  EXPECT_EQ(Saved(), gift);
}

TEST_F(SeedTest, TwoRemovalsInOneTapRemoveOneSeedAndNoneGoesBelowZero) {
  store.Save("all_my_seeds", std::map<Tree, int>{{Tree::acer, 2}, {Tree::pinus, 0}});
  SeedMaster& seeds = Seeds();
  seeds.RemoveOneSeed(Tree::acer);
  seeds.RemoveOneSeed(Tree::acer);
  EXPECT_EQ(SeedMaster::HowManySeed(Tree::acer), 1);
  // Ends the tap, so that the next removal is refused for its count of 0 and not for coming too
  // soon.
  Seconds(0.2);
  seeds.RemoveOneSeed(Tree::pinus);
  EXPECT_EQ(SeedMaster::HowManySeed(Tree::pinus), 0);
  EXPECT_EQ(Saved().at(Tree::acer), 1);
}

TEST_F(SeedTest, ASeedButtonHidesAtNoneAndComesBackWithTheNextSeed) {
  store.Save("all_my_seeds", std::map<Tree, int>{{Tree::acer, 1}});
  SeedMaster& seeds = Seeds();
  Object& button = world.Create("seed-acer");
  button.Add<UiButton>();
  button.Add<Seed>(Tree::acer);
  Frames(1);
  EXPECT_TRUE(button.ActiveSelf());
  seeds.RemoveOneSeed(Tree::acer);
  // No planter takes part here, so its event is raised by hand to make the button look at its
  // count. The seed added below needs no such help, although the button is hidden by then.
  PlanterStatics().PlantASeed.Raise();
  EXPECT_FALSE(button.ActiveSelf());
  seeds.AddOneSeed(Tree::acer);
  EXPECT_TRUE(button.ActiveSelf());
}

/// The planter on the real ground of the hill, with its triggers.
class PlantingTest : public SeedTest {
 protected:
  // The saves are written before the master starts, and the ground is built before the planter
  // that reports on it.
  PlantingTest() {
    store.Save("all_my_seeds", std::map<Tree, int>{{Tree::acer, 2}});
    store.Put("all_my_trees", platform::Json::array(), platform::SaveStore::kMainDocument);
    for (const char* layer : {"Hill", "WaterFall", "Rock", "Cliff"}) world.Create(layer);
    RegisterTreeTemplates(world);
    Seeds();
    // No TreeMaster runs here to load the list, so the test marks it as loaded itself.
    TreeStatics().loaded = true;
    BuildGardenGround(world);
    planter = BuildPlanter(world).Get<PlantTree>();
    Frames(1);
  }
  /// Carries the planter with a seed to a point and lets its trigger report.
  void DropAt(glm::vec2 point) {
    // The planter appears first and is then given its seed and place. The pause lets the trigger
    // report and also parts one tap from the next.
    planter->Appear();
    planter->species = Tree::acer;
    planter->object().SetPosition({point, 0});
    Seconds(0.2);
  }

  PlantTree* planter = nullptr;
};

TEST_F(PlantingTest, ASeedOnGrassGrowsThereAndOneOnTheRiverOrTheHouseIsRefused) {
  // The layer is the one the new record must carry; for refused places it is not read.
  struct Case {
    const char* where;
    glm::vec2 point;
    bool allowed;
    int layer;
  } const cases[] = {{"grass on the hill", {-5, -1}, true, 1}, {"the meadow", {3, -8}, true, 1},
                     {"the rock's top", {6, 2.8f}, true, 3},   {"the river", {0.2f, -4.6f}, false, 0},
                     {"the house", {-2, -2}, false, 0},        {"the sky", {0, 12}, false, 0}};
  int planted = 0;
  for (const Case& c : cases) {
    DropAt(c.point);
    EXPECT_EQ(planter->ground.Allowed(), c.allowed) << c.where;
    planter->PlantATree();
    if (c.allowed) {
      ++planted;
      ASSERT_EQ(TreeStatics().all_my_trees.size(), static_cast<std::size_t>(planted)) << c.where;
      const TreeInfo& record = *TreeStatics().all_my_trees.back();
      EXPECT_EQ(record.LayerValue, c.layer) << c.where;
      // The tree stands 0.35 below the point of the drop: a seed dropped at -1 gives a tree at
      // -1.35.
      EXPECT_NEAR(record.Position.y, c.point.y - 0.35f, 1e-4) << c.where;
    } else {
      // A refused drop leaves the list as long as it was.
      EXPECT_EQ(TreeStatics().all_my_trees.size(), static_cast<std::size_t>(planted)) << c.where;
    }
    Seconds(0.2);
  }
  EXPECT_EQ(store.Get("all_my_trees", platform::SaveStore::kMainDocument).size(), 3u);
  EXPECT_EQ(SeedMaster::HowManySeed(Tree::acer), 0);
  // The day is noted without leading zeros.
  EXPECT_EQ(prefs.GetString("haveplantorlongertree"), "2026-6-15");
}

TEST_F(PlantingTest, TheSkyIsGroundOnlyOnACloudyDay) {
  DropAt({0, 6});
  EXPECT_FALSE(planter->ground.Allowed());
  WeatherStatics().today_weather = Weather::cloud;
  // Setting the weather alone is not what the test relies on: the event tells the ground that the
  // day is cloudy.
  WeatherStatics().CloudyDay.Raise();
  DropAt({0, 6});
  EXPECT_TRUE(planter->ground.Allowed());
  WeatherStatics().today_weather = Weather::sun;
  // No event marks the way back to sun; some time passing is enough for the sky to stop being
  // ground.
  Seconds(0.2);
  DropAt({0, 6});
  EXPECT_FALSE(planter->ground.Allowed());
}

}  // namespace
}  // namespace knoll
