/*
 * Drives the seed panel over three placed trees: lengthening their lives, hiding and reshowing
 * them, dragging the pane and moving words out of its way. The panel, the trees and the objects
 * meet in shared state, where the tests set the clicked tree, the object in use and the chosen
 * days before they press. Many presses are limited in time, so the pauses between steps are part
 * of what is checked. Closing the panel undoes what is still pending, such as hidden trees.
 */
#include "garden/SeedPanel.h"

#include <functional>

#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRect.h"
#include "garden/GardenState.h"
#include "garden/MoveCacheTreePane.h"
#include "garden/ObjectsMaster.h"
#include "garden/PlantTree.h"
#include "garden/SeedPanelAside.h"
#include "garden/TreeMaster.h"
#include "garden/TreeSelf.h"
#include "scenes/garden/Garden.h"
#include "shell/StopMoveCamera.h"

namespace knoll {
namespace {

using platform::Json;

// Builds a garden in the order its parts need: layers and templates, then the saved list, then the
// master that places it, and the panel last. The pointers to trees are taken once, after placing
// is done.
class SeedPanelTest : public test::GardenFixture {
 protected:
  SeedPanelTest() {
    for (const char* layer : {"Hill", "WaterFall", "Rock", "Cliff"}) world.Create(layer);
    RegisterTreeTemplates(world);
    Json list = Json::array();
    // Planted 30 days ago with a life of 40, each tree has 10 days left, so it is grown and none
    // leaves during a test.
    for (int i = 0; i < 3; ++i)
      list.push_back({{"Species", 1 + i},
                      {"Birthday", clock.LocalNow().AddDays(-30).ToIso()},
                      {"Scale", {1, 1, 1}},
                      {"Position", {i, 0, 0}},
                      {"LayerValue", 1},
                      {"LeftDay", 40}});
    store.Put("all_my_trees", list, platform::SaveStore::kMainDocument);
    Object& garden = world.Create("Garden");
    garden.Add<TreeMaster>();
    objects = &garden.Add<ObjectsMaster>();
    // Trees are placed over a stretch of time, not all at once, so the list of trees must not be
    // taken earlier.
    Seconds(2);
    Object& seeds = world.Create("Seeds");
    panel = &seeds.Add<SeedPanel>();
    Frames(1);
    trees = world.FindAll<TreeSelf>();
  }

  SeedPanel* panel = nullptr;
  ObjectsMaster* objects = nullptr;
  std::vector<TreeSelf*> trees;
};

TEST_F(SeedPanelTest, BirdSongsKeepLengtheningWhileMoreThanFiftyWereHeld) {
  ObjectStatics().all_my_objects[Objects::BirdSongs] = 120;
  ASSERT_EQ(trees.size(), 3u);
  TreeSelf* tree = trees[0];
  const double lifetime = tree->me->LeftDay;
  ObjectStatics().beUsedObject = Objects::BirdSongs;
  panel->LongerHowManyDays(6, "6");
  TreeSelfStatics().currentClickTree = tree;

  // A press costs 50 songs and the mode stays on while more than 50 were held before it: 120 to
  // 70, 70 to 20, then 20 to 0. The last press still lengthens the life although it cannot be paid
  // in full, and then the mode ends.
  const struct {
    int songsLeft;
    bool modeStays;
  } presses[] = {{70, true}, {20, true}, {0, false}};
  int press = 0;
  for (const auto& expected : presses) {
    panel->LongerLifeByDays();
    ++press;
    EXPECT_EQ(ObjectsMaster::GetAmount(Objects::BirdSongs), expected.songsLeft) << press;
    EXPECT_EQ(SeedPanelStatics().longerLifeTime, expected.modeStays) << press;
    EXPECT_DOUBLE_EQ(tree->me->LeftDay, lifetime + 6 * press);
    // Without the pause the next spending would count as the same tap and be dropped.
    Seconds(0.2);
  }
  EXPECT_EQ(ObjectStatics().beUsedObject, Objects::none);
  const Json saved = store.Get("all_my_trees", platform::SaveStore::kMainDocument);
  EXPECT_DOUBLE_EQ(saved[0]["LeftDay"].get<double>(), lifetime + 18);
  EXPECT_EQ(prefs.GetString("longertree"), "knew");
}

TEST_F(SeedPanelTest, APlanterDestroyedFirstIsForgottenWhenThePanelCloses) {
  // At the end of a run the planter may go before the panel, whose closing then must not reach it.
  Object& planter = world.Create("Planter");
  planter.SetActive(false);
  panel->plantTreeScript = &planter.Add<PlantTree>();
  world.Destroy(planter);
  Frames(1);
  // The field empties itself when the planter is destroyed; a plain pointer would still look set
  // and be followed at closing.
  EXPECT_FALSE(panel->plantTreeScript);
  panel->object().SetActive(false);
  EXPECT_FALSE(SeedPanelStatics().seedTime);
}

TEST_F(SeedPanelTest, APressWithNothingChosenDoesNothing) {
  ObjectStatics().all_my_objects[Objects::Water] = 2;
  ObjectStatics().beUsedObject = Objects::Water;
  panel->LongerHowManyDays(2, "2");
  // Days are chosen but no tree is clicked, so no water may be spent.
  panel->LongerLifeByDays();
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 2);
  TreeSelfStatics().currentClickTree = trees[1];
  // Now the reverse: a tree is clicked but no days are chosen.
  SeedPanelStatics().prolongDays = 0;
  panel->LongerLifeByDays();
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 2);
}

TEST_F(SeedPanelTest, HiddenTreesComeBackInTheReverseOrderAndAllAtClosing) {
  for (TreeSelf* tree : trees) {
    TreeSelfStatics().latestClickTree = tree;
    panel->CacheSelectedTreeColliders();
    Seconds(0.6);
  }
  for (TreeSelf* tree : trees) EXPECT_TRUE(tree->trans);
  // Counts down from the last index to 0. The test comes before the decrement, so the unsigned
  // index does not wrap inside the loop.
  for (std::size_t i = trees.size(); i-- > 0;) {
    panel->ReshowCachedTree();
    EXPECT_FALSE(trees[i]->trans);
    if (i > 0) {
      // One call brings back one tree only; the one hidden before it has to wait.
      EXPECT_TRUE(trees[i - 1]->trans);
    }
  }

  TreeSelfStatics().latestClickTree = trees[0];
  Seconds(0.6);
  panel->CacheSelectedTreeColliders();
  // Closing shows the tree that is still hidden and also empties the stack, as the reopened panel
  // shows below.
  panel->object().SetActive(false);
  EXPECT_FALSE(trees[0]->trans);
  panel->object().SetActive(true);
  panel->ReshowCachedTree();  // the stack was emptied: nothing to show
  EXPECT_FALSE(trees[0]->trans);
}

TEST_F(SeedPanelTest, HideAllIsIgnoredWithinThreeSeconds) {
  panel->CacheAllTreeCollider();
  for (TreeSelf* tree : trees) EXPECT_TRUE(tree->trans);
  panel->ReshowCachedTree();  // too soon after hiding all
  EXPECT_TRUE(trees[0]->trans);
  Seconds(2);
  panel->CacheAllTreeCollider();
  Seconds(1.5);
  // It is 3.5 seconds since the first hiding. The second press, at 2 seconds, was ignored, so this
  // one call brings back the whole group.
  panel->ReshowCachedTree();
  for (TreeSelf* tree : trees) EXPECT_FALSE(tree->trans);
}

TEST_F(SeedPanelTest, ADragCutShortByHidingThePaneGivesBackItsOpenMenu) {
  Object& canvas = world.Create("Canvas");
  canvas.Add<Canvas>();
  Object& pane = world.Create("cacheTreePane", &canvas);
  pane.Add<UiRect>().anchoredPosition = {10, 20};
  auto& mover = pane.Add<MoveCacheTreePane>();
  Frames(1);
  EXPECT_TRUE(SeedPanelStatics().cacheTreePanel_on);
  mover.DragBegan({});
  EXPECT_EQ(StopMoveCameraStatics().count, 1);
  EXPECT_TRUE(StopMoveCameraStatics().menusOn);
  // Hiding the pane in mid-drag has to give back the count that DragBegan took, or the camera
  // state would go on believing a menu is open.
  pane.SetActive(false);
  EXPECT_EQ(StopMoveCameraStatics().count, 0);
  EXPECT_FALSE(StopMoveCameraStatics().menusOn);
  EXPECT_FALSE(SeedPanelStatics().cacheTreePanel_on);
  // The drag has already been given back, so a second release here would bring the count to -1.
  mover.DragEnded({});  // the end that comes after changes nothing
  EXPECT_EQ(StopMoveCameraStatics().count, 0);
}

TEST_F(SeedPanelTest, WordsLowOnTheScreenStepAsideForThePanel) {
  // The panel opened in the fixture; it closes and opens again here as the player does.
  panel->object().SetActive(false);
  Object& canvas = world.Create("WordsCanvas");
  Object& words = world.Create("words", &canvas);
  words.Add<UiRect>().anchoredPosition = {0, -860};
  SeedPanelAside& aside = canvas.Add<SeedPanelAside>();
  aside.part = &words;
  // Each state is a shift from the resting place and a scale: open gives -860 + 700 = -160 at half
  // size, slid gives -860 + 270 = -590 at full size.
  aside.open = {{0, 700}, 0.5f};
  aside.slid = {{0, 270}, 1};
  // Packs the position and the scale into one vector, so that a step compares both at once.
  const auto place = [&words] {
    return glm::vec3(words.Get<UiRect>()->anchoredPosition, words.LocalScale().x);
  };
  struct Step {
    const char* what;
    std::function<void()> act;
    glm::vec3 place;
  };
  // Each step starts from where the one before left off, so the order matters. The final one shows
  // that the shifts do not add up: the words return to exactly -860.
  const std::vector<Step> steps = {
      {"shut", [] {}, {0, -860, 1}},
      {"open", [&] { panel->object().SetActive(true); }, {0, -160, 0.5f}},
      {"slid away to sow", [&] { panel->CacheSeedPanel(); }, {0, -590, 1}},
      {"back up", [&] { panel->ShowSeedPanel(); }, {0, -160, 0.5f}},
      {"shut again", [&] { panel->object().SetActive(false); }, {0, -860, 1}},
  };
  for (const Step& step : steps) {
    step.act();
    Frames(1);
    EXPECT_EQ(place(), step.place) << step.what;
  }
}

}  // namespace
}  // namespace knoll
