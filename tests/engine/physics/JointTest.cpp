/*
 * Hangs bodies on distance joints and measures, mostly step by step, whether the joints keep their
 * length. The joints hold to a fixed point or to another body, which may itself hang on a joint,
 * move or disappear. Each test builds its own bodies through the fixture, and the expected places
 * follow from anchor, length and scale.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/DistanceJoint.h"
#include "engine/physics/PhysicsSystem.h"

namespace knoll::test {
namespace {

class Joints : public ::testing::Test {
 protected:
  Object& MakeBell(const std::string& name, glm::vec3 at, Object* parent = nullptr) {
    Object& bell = world.Create(name, parent);
    bell.SetPosition(at);
    bell.Add<Body>();
    bell.Add<CircleCollider>(0.1f);
    return bell;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }
  // Measured in the plane, with the object's depth left out.
  static float Distance(const Object& a, glm::vec2 b) { return glm::distance(glm::vec2(a.Position()), b); }

  World world;
};

TEST_F(Joints, ABellSwingingFromAPointKeepsItsLength) {
  // The bell starts level with the point and a full length away, so it falls along a quarter
  // circle and has the speed to rise on the other side.
  Object& bell = MakeBell("bell", {1, 0, 0});
  auto& joint = bell.Add<DistanceJoint>();
  joint.ConnectTo(glm::vec2(0, 0));
  joint.SetLength(1);
  float lowest = 0;
  float leftmost = 1;
  for (int i = 0; i < 200; ++i) {
    Steps(1);
    // Checked after each step, as a joint that gives way in mid-swing could be back at its length
    // by the end.
    EXPECT_NEAR(Distance(bell, {0, 0}), 1.0f, 0.01f) << "step " << i;
    lowest = std::min(lowest, bell.Position().y);
    leftmost = std::min(leftmost, bell.Position().x);
  }
  EXPECT_LT(lowest, -0.95f);   // it swung through the bottom
  EXPECT_LT(leftmost, -0.5f);  // and up the other side
}

TEST_F(Joints, ABellTiedToABellUnderAFixedAnchorSwingsWhenShaken) {
  Object& anchor = world.Create("joint1");
  anchor.SetPosition({0, 2, 0});
  Body& anchorBody = anchor.Add<Body>(BodyKind::Static);
  Object& upper = MakeBell("bell1", {0, 1.5f, 0});
  auto& upperJoint = upper.Add<DistanceJoint>();
  upperJoint.ConnectTo(anchorBody);
  upperJoint.SetLength(0.5f);
  // Anchor, upper and lower bell start at heights 2, 1.5 and 1, exactly the joints' lengths apart.
  // Nothing has to swing into place, and the chain can fall asleep.
  Object& lower = MakeBell("bell5", {0, 1, 0});
  auto& lowerJoint = lower.Add<DistanceJoint>();
  lowerJoint.ConnectTo(*upper.Get<Body>());
  lowerJoint.SetLength(0.5f);

  Steps(100);
  ASSERT_TRUE(lower.Get<Body>()->IsSleeping());
  EXPECT_EQ(PhysicsSystem::Of(world).LastStep().bodiesStepped, 0);

  // A sideways push on the lower bell wakes both and swings them.
  lower.Get<Body>()->AddForce({100, 0});
  float farthest = 0;
  for (int i = 0; i < 50; ++i) {
    Steps(1);
    EXPECT_NEAR(Distance(upper, {0, 2}), 0.5f, 0.01f);
    EXPECT_NEAR(glm::distance(upper.Position(), lower.Position()), 0.5f, 0.01f);
    farthest = std::max(farthest, upper.Position().x);
  }
  // The push was given to the lower bell alone, so the upper one can have moved only through the
  // joint.
  EXPECT_GT(farthest, 0.02f);

  // Damped, the swing dies away and the bells fall asleep again.
  upper.Get<Body>()->SetDamping(1, 1);
  lower.Get<Body>()->SetDamping(1, 1);
  // Twelve seconds, long enough for the damping to use up the swing.
  Steps(600);
  EXPECT_TRUE(upper.Get<Body>()->IsSleeping());
  EXPECT_TRUE(lower.Get<Body>()->IsSleeping());
  EXPECT_EQ(PhysicsSystem::Of(world).LastStep().bodiesStepped, 0);
}

TEST_F(Joints, TheHeldPointGrowsWithTheObjectsScale) {
  Object& bell = MakeBell("bell", {0, -1, 0});
  auto& joint = bell.Add<DistanceJoint>();
  joint.SetAnchor({0, 0.5f});  // the top of the bell
  joint.ConnectTo(glm::vec2(0, 0));
  joint.SetLength(0.5f);
  Steps(50);
  EXPECT_NEAR(bell.Position().y, -1.0f, 0.01f);
  // At double scale the held point lies 1 above the centre, not 0.5. With the joint's own 0.5 the
  // centre comes to hang at -1.5.
  bell.SetLocalScale({2, 2, 0});
  Steps(100);
  EXPECT_NEAR(bell.Position().y, -1.5f, 0.02f);
}

TEST_F(Joints, ASpringStretchesUnderItsLoadAndSwingsBack) {
  Object& weight = MakeBell("weight", {0, -1, 0});
  auto& spring = weight.Add<DistanceJoint>();
  spring.ConnectTo(glm::vec2(0, 0));
  spring.SetLength(1);
  spring.SetSpring(1, 0.1f);
  float longest = 0;
  // Starts beyond any distance expected here. If the spring never stretched past 1.1, this would
  // stay at 10 and the last check would fail.
  float shortest = 10;
  for (int i = 0; i < 100; ++i) {
    Steps(1);
    longest = std::max(longest, Distance(weight, {0, 0}));
    // The weight starts at length 1, so short distances count only once it has been pulled down.
    // Otherwise the start itself would pass for the swing back.
    if (longest > 1.1f) shortest = std::min(shortest, Distance(weight, {0, 0}));
  }
  EXPECT_GT(longest, 1.3f);
  EXPECT_LT(shortest, longest - 0.2f);
}

TEST_F(Joints, AJointTakesHoldAgainWhenItsOtherBodyComesBack) {
  Object& anchor = world.Create("joint2");
  anchor.SetPosition({0, 0, 0});
  Body& anchorBody = anchor.Add<Body>(BodyKind::Kinematic);
  Object& bell = MakeBell("bell", {0, -0.5f, 0});
  auto& joint = bell.Add<DistanceJoint>();
  joint.ConnectTo(anchorBody);
  joint.SetLength(0.5f);
  Steps(10);
  EXPECT_NEAR(Distance(bell, {0, 0}), 0.5f, 0.01f);

  // Without the anchor's body the joint has nothing to hold on to. Half a second of free fall is
  // about 1.2 units, which takes the bell from -0.5 to below -1.5.
  anchor.SetActive(false);
  Steps(25);
  EXPECT_LT(bell.Position().y, -1.5f);  // fell freely

  // The anchor is placed one joint length above the bell before it is shown, so the joint takes
  // hold at the right distance and only has to stop the fall.
  anchor.SetPosition({0, bell.Position().y + 0.5f, 0});
  anchor.SetActive(true);
  Steps(25);
  EXPECT_NEAR(glm::distance(bell.Position(), anchor.Position()), 0.5f, 0.02f);
}

}  // namespace
}  // namespace knoll::test
