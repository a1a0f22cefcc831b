/*
 * Drives a small world frame by frame and checks which enter, stay, exit and collision messages
 * the colliders' objects hear. The fixture makes two kinds of trigger: areas without a body and
 * drops on a kinematic body. Tests move, hide, destroy or reparent these, run some steps, then
 * compare a ContactLog with the expected strings. Take hands over the messages and empties the
 * log, so a check after it sees only newer steps, while reading heard leaves them in place.
 * ElementsAre also fixes the order of the messages.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsSystem.h"

namespace knoll::test {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Moves its object down by a fixed distance at every fixed step, as a raindrop does.
class Falling : public Component {
 public:
  // The distance is per step, not per second, so a test can work out the position by counting
  // steps.
  explicit Falling(float perStep) : perStep_(perStep) {}
  void FixedStep() override { object().Translate({0, -perStep_, 0}); }

 private:
  float perStep_;
};

class Triggers : public ::testing::Test {
 protected:
  /// A trigger area with no body of its own, lying across the origin.
  Object& MakeArea(const std::string& name, glm::vec3 at, glm::vec2 size) {
    Object& area = world.Create(name);
    area.SetPosition(at);
    area.Add<BoxCollider>(size).SetTrigger(true);
    return area;
  }
  /// A small trigger on a kinematic body, moved by its object like a drop or the planter.
  Object& MakeDrop(const std::string& name, glm::vec3 at) {
    Object& drop = world.Create(name);
    drop.SetPosition(at);
    // The body is what lets a drop touch an area. Two colliders without a moving body between them
    // report nothing, as the test with A and B shows.
    drop.Add<Body>(BodyKind::Kinematic);
    drop.Add<BoxCollider>(glm::vec2(0.1f, 0.1f)).SetTrigger(true);
    return drop;
  }
  // The tests count one physics step for each of these frames, so a message can be tied to an
  // exact step.
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }
  // Covers the latest step only, so run the step of interest last before reading it.
  const PhysicsCounts& Counts() { return PhysicsSystem::Of(world).LastStep(); }

  World world;
};

// The half heights are 0.5 and 0.05, so the two touch while the drop's centre is within 0.55 of
// the area's. From y 2 at 0.25 a step, step 5 gives 0.75 (clear), step 6 gives 0.5 (enter), steps
// 7 to 10 run from 0.25 down to -0.5 (four stays), and step 11 gives -0.75 (exit). The count holds
// only if the drop moves before contacts are found within a step.
TEST_F(Triggers, ADropFallingThroughATriggerEntersOnceStaysThenExits) {
  Object& area = MakeArea("Area", {0, 0, 0}, {4, 1});
  Object& drop = MakeDrop("Drop", {0, 2, 0});
  drop.Add<Falling>(0.25f);
  auto& areaLog = area.Add<ContactLog>();
  auto& dropLog = drop.Add<ContactLog>();

  // The drop is at 0.5 after six steps, touching the top edge, and leaves below -0.55.
  Steps(5);
  EXPECT_THAT(areaLog.Take(), IsEmpty());
  Steps(1);
  EXPECT_THAT(areaLog.Take(), ElementsAre("entered Drop"));
  Steps(4);
  EXPECT_THAT(areaLog.Take(), ElementsAre("stayed Drop", "stayed Drop", "stayed Drop", "stayed Drop"));
  Steps(1);
  EXPECT_THAT(areaLog.Take(), ElementsAre("exited Drop"));
  Steps(5);
  EXPECT_THAT(areaLog.Take(), IsEmpty());
  EXPECT_THAT(dropLog.Take(), ElementsAre("entered Area", "stayed Area", "stayed Area", "stayed Area",
                                          "stayed Area", "exited Area"));
}

TEST_F(Triggers, HidingEndsTheContactWithAnExitAtTheNextStepAndShowingBeginsItAgain) {
  Object& area = MakeArea("Area", {0, 0, 0}, {4, 1});
  Object& drop = MakeDrop("Drop", {0, 0, 0});
  auto& areaLog = area.Add<ContactLog>();
  auto& dropLog = drop.Add<ContactLog>();
  Steps(2);
  EXPECT_THAT(areaLog.Take(), ElementsAre("entered Drop", "stayed Drop"));
  // Empties the drop's log, so that the later check for silence covers only the time it is hidden.
  dropLog.Take();

  drop.SetActive(false);
  // Hiding sends nothing by itself; the exit comes with the next step.
  EXPECT_THAT(areaLog.heard, IsEmpty());
  Steps(1);
  EXPECT_THAT(areaLog.Take(), ElementsAre("exited Drop"));
  EXPECT_THAT(dropLog.Take(), IsEmpty());  // a hidden object hears nothing
  Steps(3);
  EXPECT_THAT(areaLog.Take(), IsEmpty());

  drop.SetActive(true);
  Steps(1);
  EXPECT_THAT(areaLog.Take(), ElementsAre("entered Drop"));
  EXPECT_THAT(dropLog.Take(), ElementsAre("entered Area"));
}

TEST_F(Triggers, DestroyingAnObjectInsideTellsTheOtherOfItsExit) {
  Object& area = MakeArea("Area", {0, 0, 0}, {4, 1});
  Object& drop = MakeDrop("Drop", {0, 0, 0});
  auto& areaLog = area.Add<ContactLog>();
  Steps(1);
  areaLog.Take();
  world.Destroy(drop);
  Steps(1);
  // Both messages come from one frame: the step still finds the drop inside, and the exit follows
  // when the destruction takes effect.
  EXPECT_THAT(areaLog.Take(), ElementsAre("stayed Drop", "exited Drop"));
  Steps(2);
  EXPECT_THAT(areaLog.Take(), IsEmpty());
  EXPECT_EQ(Counts().triggerPairs, 0u);
}

// Earth spans x -2.5 to -1.5, Root 1.5 to 2.5 and Strip -3 to 3. Moving the planter from -2 to 2
// therefore swaps Earth for Root without ever leaving Strip.
TEST_F(Triggers, AMovedTriggerReportsExitEnterAndStayAtTheNextStepThenStaysAtRestForNothing) {
  MakeArea("Earth", {-2, 0, 0}, {1, 1});
  MakeArea("Root", {2, 0, 0}, {1, 1});
  MakeArea("Strip", {0, 0, 0}, {6, 0.2f});
  Object& planter = MakeDrop("Planter", {-2, 0, 0});
  auto& log = planter.Add<ContactLog>();
  Steps(2);
  EXPECT_THAT(log.Take(), ElementsAre("entered Earth", "entered Strip", "stayed Earth", "stayed Strip"));

  planter.SetPosition({2, 0, 0});
  EXPECT_THAT(log.heard, IsEmpty());
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("exited Earth", "entered Root", "stayed Strip"));

  // At rest the planter's body falls asleep; its triggers go on staying without being looked at.
  Steps(60);
  log.Take();
  Steps(1);
  // Strip comes first because its contact is older than the one with Root.
  EXPECT_THAT(log.Take(), ElementsAre("stayed Strip", "stayed Root"));
  EXPECT_EQ(Counts().bodiesStepped, 0);
  EXPECT_EQ(Counts().collidersChecked, 0);
}

// Only the pool is moved after the first step. With the drop at local x 1, a pool at x 4 puts it
// at 5, inside the river's 4.5 to 5.5. Half a turn puts it at 4 - 1 = 3, outside.
TEST_F(Triggers, MovingAParentCarriesTheTriggersOfItsChildren) {
  Object& area = MakeArea("River", {5, 0, 0}, {1, 1});
  auto& log = area.Add<ContactLog>();
  Object& pool = world.Create("pool");
  Object& drop = MakeDrop("Drop", {0, 0, 0});
  drop.SetParent(&pool);
  drop.SetLocalPosition({1, 0, 0});
  Steps(1);
  pool.SetPosition({4, 0, 0});
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("entered Drop"));
  pool.SetRotation(180);  // swings the drop round to x 3
  Steps(1);
  EXPECT_THAT(log.Take(), ElementsAre("exited Drop"));
}

// The areas overlap at both offsets, 0.5 and 0.2, so the silence comes from the lack of a moving
// body and not from distance.
TEST_F(Triggers, CollidersThatBothRideOnStaticBodiesNeverTouch) {
  Object& a = MakeArea("A", {0, 0, 0}, {2, 2});
  Object& b = MakeArea("B", {0.5f, 0, 0}, {2, 2});
  auto& log = a.Add<ContactLog>();
  Steps(2);
  b.SetPosition({0.2f, 0, 0});
  Steps(2);
  EXPECT_THAT(log.heard, IsEmpty());
}

// The ground's top is at 0.5 and the stone's half height is 0.25, so it rests at y 0.75, within
// the region's 0 to 2. The solid contact is told once, while the trigger goes on saying that the
// stone stays even when it sleeps.
TEST_F(Triggers, ASolidBodyComingToRestInsideATriggerStaysAndCostsNothing) {
  Object& ground = world.Create("Ground");
  ground.Add<BoxCollider>(glm::vec2(10, 1));
  auto& groundLog = ground.Add<ContactLog>();
  Object& region = MakeArea("Region", {0, 1, 0}, {4, 2});
  auto& regionLog = region.Add<ContactLog>();
  Object& stone = world.Create("Stone");
  stone.SetPosition({0, 4, 0});
  stone.Add<Body>();
  stone.Add<BoxCollider>(glm::vec2(0.5f, 0.5f));

  Steps(300);
  EXPECT_THAT(groundLog.heard, ElementsAre("collided Stone"));
  ASSERT_FALSE(regionLog.heard.empty());
  // Only the first message is checked here, since the number of stays depends on how long the fall
  // takes.
  EXPECT_EQ(regionLog.heard.front(), "entered Stone");
  EXPECT_TRUE(stone.Get<Body>()->IsSleeping());
  EXPECT_NEAR(stone.Position().y, 0.75f, 0.02f);

  regionLog.Take();
  Steps(1);
  EXPECT_THAT(regionLog.heard, ElementsAre("stayed Stone"));
  EXPECT_EQ(Counts().bodiesStepped, 0);
  EXPECT_EQ(Counts().collidersChecked, 0);
}

}  // namespace
}  // namespace knoll::test
