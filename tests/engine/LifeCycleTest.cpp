/*
 * Checks the order in which a World runs the steps of its components, from creation through frames
 * to destruction. Most tests add a Recorder, act on the object tree or run frames, and compare the
 * shared journal with the exact sequence expected. Others look at what depends on that order:
 * handles, look-up by name, positions, errors and the records of a run.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "Recorder.h"
#include "engine/World.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;

constexpr double kFrame = 1.0 / 60;

class LifeCycle : public ::testing::Test {
 protected:
  std::vector<std::string> journal;  // outlives the world, which writes to it as it ends
  World world;
};

TEST_F(LifeCycle, MakingRunsCreatedThenActivatedAtOnceAndStartedBeforeTheFirstStep) {
  Object& a = world.Create("a");
  a.Add<Recorder>(journal);
  // The first two steps run inside Add, before it returns; Started waits for the next frame and
  // then happens only once.
  EXPECT_THAT(journal, ElementsAre("a created", "a activated"));
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("a created", "a activated", "a started", "a step", "a step"));
}

TEST_F(LifeCycle, ABatchCreatesEverythingInOrderBeforeAnythingStarts) {
  {
    // The batch holds back creation until it goes out of scope. Each object is then created and
    // activated before the next, and both are started before either steps.
    World::Batch batch(world);
    world.Create("a").Add<Recorder>(journal);
    world.Create("b").Add<Recorder>(journal);
    EXPECT_TRUE(journal.empty());
  }
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("a created", "a activated", "b created", "b activated", "a started",
                                   "b started", "a step", "b step"));
}

TEST_F(LifeCycle, AnObjectThatBeginsHiddenIsCreatedWhenFirstShown) {
  Object& a = world.Create("a");
  // Hidden before the component is added; otherwise Add would create it at once.
  a.SetActive(false);
  a.Add<Recorder>(journal);
  world.Frame(kFrame);
  EXPECT_TRUE(journal.empty());
  a.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("a created", "a activated"));
}

class HidesItself : public Component {
 public:
  bool activated = false;
  // Hides the object between Created and Activated, so the world has to look at the active state
  // again after Created.
  void Created() override { object().SetActive(false); }
  void Activated() override { activated = true; }
};

TEST_F(LifeCycle, OneThatHidesItselfInCreatedIsNotActivated) {
  HidesItself& c = world.Create("a").Add<HidesItself>();
  EXPECT_FALSE(c.activated);
}

TEST_F(LifeCycle, HidingRunsChildrenBeforeParentsAndShowingParentsFirst) {
  Object& parent = world.Create("parent");
  Object& child = world.Create("child", &parent);
  parent.Add<Recorder>(journal);
  child.Add<Recorder>(journal);
  // Drops the entries of the set-up, so that only the effect of the next call is compared.
  journal.clear();
  parent.SetActive(false);
  EXPECT_THAT(journal, ElementsAre("child deactivated", "parent deactivated"));
  journal.clear();
  parent.SetActive(true);
  EXPECT_THAT(journal, ElementsAre("parent activated", "child activated"));
}

TEST_F(LifeCycle, StartedWaitsUntilTheComponentIsActive) {
  Object& a = world.Create("a");
  Recorder& r = a.Add<Recorder>(journal);
  // Disabled before the first frame, it is neither started nor stepped there. Enabling it brings a
  // second Activated, but Started still comes once, just before the first step.
  r.SetEnabled(false);
  world.Frame(kFrame);
  r.SetEnabled(true);
  world.Frame(kFrame);
  EXPECT_THAT(journal,
              ElementsAre("a created", "a activated", "a deactivated", "a activated", "a started", "a step"));
}

TEST_F(LifeCycle, DestructionWaitsForTheEndOfTheFrameAndEmptiesHandles) {
  Object& parent = world.Create("parent");
  Object& child = world.Create("child", &parent);
  child.Add<Recorder>(journal);
  Ref<Object> handle(&child);
  world.Frame(kFrame);
  journal.clear();
  world.Destroy(parent);
  // Destroy only marks the object: the child still steps in the coming frame, and handles to it
  // empty at the end of that frame, children included.
  EXPECT_TRUE(handle);
  world.Frame(kFrame);
  EXPECT_THAT(journal, ElementsAre("child step", "child deactivated", "child destroyed"));
  EXPECT_FALSE(handle);
}

TEST_F(LifeCycle, QuittingDeactivatesAndDestroysEverything) {
  {
    // This world ends with the block, which stands for quitting. No frame has run, so the
    // component is destroyed without ever having been started.
    World run;
    run.Create("a").Add<Recorder>(journal);
  }
  EXPECT_THAT(journal, ElementsAre("a created", "a activated", "a deactivated", "a destroyed"));
}

TEST_F(LifeCycle, FindSeesActiveObjectsOnlyAndChildLookUpSeesHiddenOnes) {
  Object& parent = world.Create("parent");
  Object& child = world.Create("child", &parent);
  world.Create("grandchild", &child);
  child.SetActive(false);
  EXPECT_EQ(world.Find("child"), nullptr);
  EXPECT_EQ(parent.FindChild("child"), &child);
  // The path goes through the hidden child, and the grandchild is found although its parent is
  // hidden.
  EXPECT_EQ(parent.FindChild("child/grandchild")->Name(), "grandchild");
}

TEST_F(LifeCycle, ANewParentKeepsTheWorldPosition) {
  Object& parent = world.Create("parent");
  parent.SetLocalPosition({2, 3, 0});
  parent.SetLocalScale({2, 2, 1});
  Object& a = world.Create("a");
  a.SetLocalPosition({4, 5, 1});
  a.SetParent(&parent);
  EXPECT_FLOAT_EQ(a.Position().x, 4);
  EXPECT_FLOAT_EQ(a.Position().y, 5);
  // The local position is worked back through the parent: (4 - 2) / 2 = 1. The world scale stays 1
  // under a parent scaled by 2.
  EXPECT_FLOAT_EQ(a.LocalPosition().x, 1);
  EXPECT_FLOAT_EQ(a.LossyScale().x, 1);
}

class Throws : public Component {
 public:
  int steps = 0;
  void Step() override {
    // Counted before the throw, so that steps shows whether the component is still called after
    // its first error.
    ++steps;
    throw std::runtime_error("broken");
  }
};

TEST_F(LifeCycle, AnErrorInAStepIsReportedAndEndsThatStepOnly) {
  std::vector<std::string> errors;
  world.onError = [&](const std::string& e) { errors.push_back(e); };
  Throws& t = world.Create("a").Add<Throws>();
  world.Frame(kFrame);
  world.Frame(kFrame);
  EXPECT_EQ(t.steps, 2);
  EXPECT_EQ(errors.size(), 2u);
}

struct RunRecord {
  int launches = 0;
};

TEST_F(LifeCycle, EachRunHasItsOwnRecords) {
  Statics<RunRecord>().launches = 5;
  // Statics takes no world as an argument: once a second world is made, it answers with that
  // world's fresh record, not with the 5 stored above.
  World second;
  EXPECT_EQ(Statics<RunRecord>().launches, 0);
}

}  // namespace
}  // namespace knoll::test
