/*
 * Follows saved trees through a run: loading, placing at a stage of growth, growing, being
 * lengthened or hidden, and leaving. TreeMaster reads the list and places it over time, while each
 * TreeSelf on the hill shares its record with that list. The list, the placed trees and the save
 * can therefore differ for a while, and the tests look at each of them. The clock belongs to the
 * fixture, so ages are set by writing birthdays relative to now.
 */
#include "garden/TreeMaster.h"

#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "garden/GardenState.h"
#include "garden/TreeSelf.h"
#include "letters/DailyMissionState.h"
#include "scenes/garden/Garden.h"
#include "server/UserInfoMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

using platform::Json;

class TreeMasterTest : public test::GardenFixture {
 protected:
  TreeMasterTest() {
    for (const char* layer : {"Hill", "WaterFall", "Rock", "Cliff"}) world.Create(layer);
    RegisterTreeTemplates(world);
  }

  /// A record of a tree planted that many hours before now.
  Json Record(int species, double hoursAgo, double leftDays = 30, float y = 0) {
    // LeftDay is the whole life counted from the birthday, not what remains: planted 30 days ago
    // with 35, a tree has 5 days left.
    return {{"Species", species}, {"Birthday", clock.LocalNow().AddHours(-hoursAgo).ToIso()},
            {"Scale", {1, 1, 1}}, {"Position", {0, y, 0}},
            {"LayerValue", 1},    {"LeftDay", leftDays}};
  }
  void SaveTrees(const std::vector<Json>& list) {
    store.Put("all_my_trees", Json(list), platform::SaveStore::kMainDocument);
  }
  // Runs no frame, so a test can look in while the trees are still being placed. The list has to
  // be saved before this call.
  Object& Master() {
    Object& object = world.Create("Garden");
    object.Add<TreeMaster>();
    return object;
  }
  int Count() { return static_cast<int>(world.FindAll<TreeSelf>().size()); }
  std::size_t SavedCount() { return store.Get("all_my_trees", platform::SaveStore::kMainDocument).size(); }
};

TEST_F(TreeMasterTest, PlacesEachGoodRecordAtItsStageAndKeepsTheRest) {
  // In order: grown after 30 days, a seed at 10 hours, a bud at 20, an unknown species, and a tree
  // placed high at 40 hours.
  SaveTrees({Record(25, 30 * 24), Record(1, 10), Record(2, 20), Record(77, 5), Record(3, 40, 30, 6)});
  Master();
  Seconds(2);
  // The unknown species is not placed; the fly tree of a sunny day stands hidden.
  EXPECT_EQ(Count(), 3);
  // Trees that are not shown keep their records, so the next save does not lose them.
  EXPECT_EQ(TreeStatics().all_my_trees.size(), 5u);
  int grown = 0, seeds = 0, buds = 0;
  for (TreeSelf* tree : world.FindAll<TreeSelf>()) {
    grown += tree->growUp;
    seeds += tree->last_state == GrowthStage::seed;
    buds += tree->last_state == GrowthStage::bud;
  }
  EXPECT_EQ(grown, 1);
  EXPECT_EQ(seeds, 1);
  EXPECT_EQ(buds, 1);
  ASSERT_TRUE(TreeStatics().oldestTree);
  EXPECT_EQ(TreeStatics().oldestTree->Species, Tree::ginkgo);
  EXPECT_EQ(TreeStatics().bigTree, 1);
}

TEST_F(TreeMasterTest, PlacingWalksTheListAsItWasWhenItBegan) {
  std::vector<Json> list;
  for (int i = 0; i < 6; ++i) list.push_back(Record(1 + i, 60));
  SaveTrees(list);
  Master();
  // Stops while placing is under way, before the new record joins the list.
  Seconds(0.1);
  Frames(1);
  // A tree planted while the others are being placed is placed by its planter, not a second time here.
  TreeStatics().all_my_trees.push_back(ReadTreeList(Json::array({Record(7, 1)}))[0]);
  Seconds(2);
  EXPECT_EQ(Count(), 6);
}

TEST_F(TreeMasterTest, ATreeWhoseLifeRanOutLeavesAndTheFirstLeaveOfTheRunIsSaved) {
  // The first two are 30 days old with lives of 29 and 29.5 days, so both have run out; the third
  // is 60 hours old and stays.
  SaveTrees({Record(25, 30 * 24, 29), Record(1, 30 * 24, 29.5), Record(2, 60)});
  Master();
  Seconds(1);
  EXPECT_EQ(Count(), 1);
  // Leaving happens in steps: the trees are gone first, then their records leave the list, and the
  // save follows later still.
  EXPECT_EQ(TreeStatics().all_my_trees.size(), 3u);
  Seconds(6);
  EXPECT_EQ(TreeStatics().all_my_trees.size(), 1u);
  EXPECT_EQ(SavedCount(), 3u);
  Seconds(2);
  EXPECT_EQ(SavedCount(), 1u);

  // A second leave in the same run waits for the next save of the list.
  TreeSelf* last = world.FindAll<TreeSelf>().front();
  last->me->LeftDay = 0;
  // Lengthening by 0 days adds nothing but makes the tree look at its life again and find it over.
  last->LongerMyLifeNoSave(0);
  Seconds(10);
  EXPECT_TRUE(TreeStatics().all_my_trees.empty());
  EXPECT_EQ(SavedCount(), 1u);
}

TEST_F(TreeMasterTest, HidingTheTreesThatStayFollowsTheDaysTheSupportCommandSet) {
  SaveTrees({Record(25, 30 * 24, 35), Record(1, 30 * 24, 50)});
  Master();
  Seconds(2);
  ASSERT_EQ(Count(), 2);
  struct Case {
    int keptDays;
    int hidden;
  };
  // The two trees have 5 and 20 days left.
  for (const Case& c : {Case{2, 2}, Case{10, 1}, Case{30, 0}}) {
    UserInfoStatics().treecachedays = c.keptDays;
    SeedPanelStatics().CacheNoLeavingTrees.Raise();
    int hidden = 0;
    for (TreeSelf* tree : world.FindAll<TreeSelf>()) {
      hidden += tree->trans;
      // Shows the tree again, so that the next case does not count it as hidden from this one.
      tree->ReshowMe();
    }
    EXPECT_EQ(hidden, c.hidden) << c.keptDays << " days";
  }
}

TEST_F(TreeMasterTest, AMissionsLengtheningMarksItsTreeForAFewSeconds) {
  SaveTrees({Record(25, 30 * 24, 35), Record(1, 30 * 24, 50)});
  Master();
  Seconds(2);
  const auto lucky = TreeStatics().all_my_trees[0];
  ASSERT_TRUE(LongerTree(1, {lucky}));
  EXPECT_DOUBLE_EQ(lucky->LeftDay, 36);
  EXPECT_DOUBLE_EQ(TreeStatics().all_my_trees[1]->LeftDay, 50);
  // The tree and the list share one record, so comparing pointers finds the tree that was
  // lengthened.
  for (TreeSelf* tree : world.FindAll<TreeSelf>())
    EXPECT_EQ(tree->object().FindChild("Outline")->ActiveSelf(), tree->me == lucky);
  Seconds(5.1);
  for (TreeSelf* tree : world.FindAll<TreeSelf>())
    EXPECT_FALSE(tree->object().FindChild("Outline")->ActiveSelf());
}

TEST_F(TreeMasterTest, AListThatDidNotLoadIsNeverWrittenOver) {
  // Text stands where a list is expected, so loading fails, and even the direct call to save below
  // must leave it alone.
  store.Put("all_my_trees", "damaged", platform::SaveStore::kMainDocument);
  Master();
  Seconds(1);
  SaveAllMyTrees();
  EXPECT_EQ(store.Get("all_my_trees", platform::SaveStore::kMainDocument), "damaged");
}

TEST_F(TreeMasterTest, TheSearchForTheOldestTreeStartsAfreshInEachScene) {
  SaveTrees({Record(25, 100 * 24, 200)});
  Object& first = Master();
  Seconds(2);
  ASSERT_TRUE(TreeStatics().oldestTree);
  world.Destroy(first);
  Frames(1);
  // The oldest tree is forgotten together with its master. If the one of 100 days stayed, the tree
  // of 20 days in the next scene could not take its place.
  EXPECT_FALSE(TreeStatics().oldestTree);

  SaveTrees({Record(1, 20 * 24)});
  Master();
  Seconds(2);
  ASSERT_TRUE(TreeStatics().oldestTree);
  EXPECT_EQ(TreeStatics().oldestTree->Species, Tree::prunus);
}

TEST_F(TreeMasterTest, UntrustedTimeAgesNoTree) {
  SaveTrees({Record(1, 10)});
  EntreStatics().realTime = false;
  // While the time is not trusted, age is counted up to the last real time: planted 10 hours ago
  // and measured 12 hours ago gives -2 hours. Moving the clock on by three days must not change
  // that.
  EntreStatics().lastRealTime = clock.LocalNow().AddHours(-12);
  Master();
  Seconds(1);
  clock.Advance(3 * 24 * 3600);
  TreeSelf* tree = world.FindAll<TreeSelf>().front();
  tree->LongerMyLifeNoSave(0);
  EXPECT_FALSE(tree->growUp);
  EXPECT_NEAR(tree->ageDays * 24, -2, 1e-6);
}

TEST_F(TreeMasterTest, ALengtheningOfAllTreesReachesARecordOnceWhileASeedlingTurnsIntoItsTree) {
  SaveTrees({Record(25, 30 * 24, 40)});
  Master();
  // The grown tree takes the seedling's record and the seedling goes a moment later.
  for (int frame = 0; frame < 600 && Count() < 2; ++frame) Frames(1);
  ASSERT_EQ(Count(), 2);
  WeatherStatics().LongerAllTreesLife.Raise(1);
  // Two trees hear the event but share one record, so it must go from 40 to 41 and not to 42.
  EXPECT_DOUBLE_EQ(TreeStatics().all_my_trees.front()->LeftDay, 41);
}

}  // namespace
}  // namespace knoll
