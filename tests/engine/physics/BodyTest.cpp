/*
 * Runs a world in frames as long as one fixed step and checks how bodies and their objects move
 * each other. Expected speeds and places follow from the step of 0.02 seconds, so 50 steps make
 * one second. The later tests read the counts of the last step to show that sleeping and hidden
 * bodies take no work.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "ContactLog.h"
#include "engine/World.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CircleCollider.h"
#include "engine/physics/PhysicsSystem.h"

namespace knoll::test {
namespace {

class Bodies : public ::testing::Test {
 protected:
  Body& MakeBody(const std::string& name, glm::vec3 at, BodyKind kind = BodyKind::Dynamic) {
    Object& object = world.Create(name);
    object.SetPosition(at);
    Body& body = object.Add<Body>(kind);
    object.Add<CircleCollider>(0.25f);
    return body;
  }
  void Steps(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kStep);
  }
  // These describe the latest fixed step alone and are not summed up over a test.
  const PhysicsCounts& Counts() { return PhysicsSystem::Of(world).LastStep(); }

  World world;
};

TEST_F(Bodies, AForceLastsOneFixedStepWhenItComes) {
  Body& body = MakeBody("fish", {0, 0, 0});
  body.SetGravityScale(0);
  body.SetMass(2);
  body.AddForce({10, 0});
  // A frame too short for a fixed step keeps the force for the next one.
  world.Frame(kStep / 2);
  EXPECT_FLOAT_EQ(body.Velocity().x, 0);
  world.Frame(kStep / 2);
  // A force of 10 on a mass of 2 for 0.02 seconds gives a speed of 0.1. The same value after five
  // more steps shows that the force was used once and then dropped.
  const float once = 10.0f / 2.0f * static_cast<float>(kStep);
  EXPECT_NEAR(body.Velocity().x, once, 1e-5);
  Steps(5);
  EXPECT_NEAR(body.Velocity().x, once, 1e-5);
  // Five steps at this speed cover 0.01. Going farther shows that the step which took up the force
  // moved the body as well.
  EXPECT_GT(body.object().Position().x, 5 * once * static_cast<float>(kStep));
}

TEST_F(Bodies, GravityPullsByTheBodysScale) {
  struct Case {
    float scale;
    float speedAfterHalfASecond;
  };
  // Half a second is 25 steps, and 9.81 times 0.5 is 4.905 downwards, taken in proportion to the
  // scale.
  for (const Case c : {Case{0, 0}, Case{1, -4.905f}, Case{0.5f, -2.4525f}}) {
    // A new world for each case, so that no speed or contact carries over from the one before.
    World fresh;
    Object& object = fresh.Create("drop");
    Body& body = object.Add<Body>();
    object.Add<BoxCollider>();
    body.SetGravityScale(c.scale);
    for (int i = 0; i < 25; ++i) fresh.Frame(kStep);
    EXPECT_NEAR(body.Velocity().y, c.speedAfterHalfASecond, 1e-3) << "scale " << c.scale;
    EXPECT_EQ(object.Position().y<0, c.scale> 0) << "scale " << c.scale;
  }
}

TEST_F(Bodies, ObjectsFollowTheirBodiesAndCarryThemWhenMoved) {
  Body& floating = MakeBody("bubble", {0, 0, 3});
  floating.SetGravityScale(0);
  floating.SetVelocity({1, 0});
  Steps(50);
  EXPECT_NEAR(floating.object().Position().x, 1.0f, 1e-3);
  EXPECT_FLOAT_EQ(floating.object().Position().z, 3);  // depth is the object's own

  // Setting the object's place moves the body there; it goes on from there at its speed.
  floating.object().SetPosition({-4, 2, 3});
  Steps(50);
  // From -4, one second at speed 1 leads to -3. The speed survives the move, and the height stays
  // where it was put.
  EXPECT_NEAR(floating.object().Position().x, -3.0f, 1e-3);
  EXPECT_NEAR(floating.object().Position().y, 2.0f, 1e-3);

  Body& kinematic = MakeBody("cloud", {0, 5, 0}, BodyKind::Kinematic);
  // Gravity is left on for this body, yet it sinks by exactly 2 times 0.5 seconds, from 5 to 4: a
  // kinematic body follows its velocity alone.
  kinematic.SetVelocity({0, -2});
  Steps(25);
  EXPECT_NEAR(kinematic.object().Position().y, 4.0f, 1e-3);
}

TEST_F(Bodies, AChildBodyMovesItsObjectInTheWorld) {
  Object& pool = world.Create("pool");
  pool.SetPosition({10, 0, 0});
  pool.SetLocalScale({2, 2, 1});
  Object& drop = world.Create("drop", &pool);
  drop.SetLocalPosition({1, 0, 0});
  Body& body = drop.Add<Body>();
  drop.Add<CircleCollider>(0.1f);
  body.SetGravityScale(0);
  body.SetVelocity({0, 1});
  Steps(50);
  // The pool's place and scale both count: 10 plus 2 times 1 is 12. The velocity is in world
  // units, so one unit upwards is only half a unit inside the doubled pool.
  EXPECT_NEAR(drop.Position().x, 12.0f, 1e-3);
  EXPECT_NEAR(drop.Position().y, 1.0f, 1e-3);
  EXPECT_NEAR(drop.LocalPosition().y, 0.5f, 1e-3);
}

TEST_F(Bodies, ASleepingBodyWakesWhenPushed) {
  Object& ground = world.Create("ground");
  ground.Add<BoxCollider>(glm::vec2(20, 1));
  // The top of the ground is at 0.5 and the circle's radius is 0.25, so the seed starts out just
  // touching and can come to rest soon.
  Body& body = MakeBody("seed", {0, 0.75f, 0});
  Steps(60);
  ASSERT_TRUE(body.IsSleeping());
  body.AddForce({200, 0});
  Steps(1);
  EXPECT_FALSE(body.IsSleeping());
  EXPECT_GT(body.Velocity().x, 0);
  // The ground has a collider but no body, so the seed is the only one to count.
  EXPECT_EQ(Counts().bodiesStepped, 1);
}

TEST_F(Bodies, WaitingDropsCostNothing) {
  // A pool of drops that wait hidden has no bodies at all.
  Object& pool = world.Create("pool");
  std::vector<Object*> drops;
  for (int i = 0; i < 300; ++i) {
    Object& drop = world.Create("drop", &pool);
    // Hidden before the body is added, so that there is no moment in which the drop is active with
    // a body.
    drop.SetActive(false);
    // Rows of 30, with 0.3 between neighbours. The boxes are at most 0.1 across, so the drops
    // never touch and cannot keep one another awake.
    drop.SetLocalPosition({static_cast<float>(i % 30) * 0.3f, static_cast<float>(i / 30) * 0.3f, 0});
    drop.Add<Body>(BodyKind::Kinematic);
    drop.Add<BoxCollider>(glm::vec2(0.05f, 0.1f)).SetTrigger(true);
    drops.push_back(&drop);
  }
  Steps(2);
  EXPECT_EQ(Counts().bodies, 0);
  EXPECT_EQ(Counts().bodiesStepped, 0);

  // Shown and left at their start places, they fall asleep and are looked at no more.
  for (Object* drop : drops) drop->SetActive(true);
  // The first step after showing the drops has to look at them all. The 40 steps that follow, 0.8
  // seconds, give them time to fall asleep.
  Steps(1);
  EXPECT_EQ(Counts().bodies, 300);
  EXPECT_EQ(Counts().collidersChecked, 300);
  Steps(40);
  EXPECT_EQ(Counts().bodiesStepped, 0);
  EXPECT_EQ(Counts().collidersChecked, 0);

  // One released drop is the only one looked at.
  drops[7]->Translate({0, -0.1f, 0});
  Steps(1);
  EXPECT_EQ(Counts().bodiesStepped, 1);
  EXPECT_EQ(Counts().collidersChecked, 1);

  for (Object* drop : drops) drop->SetActive(false);
  Steps(1);
  EXPECT_EQ(Counts().bodies, 0);
}

}  // namespace
}  // namespace knoll::test
