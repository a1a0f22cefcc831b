/*
 * Checks the rules of the hill's animals by plain values, with no world built: each rule is a free
 * function that gets its numbers and returns its answer.
 */
#include <gtest/gtest.h>

#include "platform/store/Random.h"
#include "sky/Bird.h"
#include "sky/Fish.h"
#include "sky/FishCreator.h"
#include "sky/Wander.h"

namespace knoll {
namespace {

TEST(Wildlife, ThePoolHoldsOneFishOnAYoungHillAndADayOfTheOldestTreeEachUpToTen) {
  struct Case {
    bool oldest;
    double days;
    // 7.5 days give 7, so the fraction is dropped, while 16.9, 20 and 400 all stop at 10.
    int cap;
  } cases[] = {{false, 0, 1}, {true, 16.9, 10}, {true, 7.5, 7}, {true, 20, 10}, {true, 400, 10}};
  for (const Case& c : cases) EXPECT_EQ(FishCap(c.oldest, c.days), c.cap) << c.days;
}

TEST(Wildlife, AFlockOfTwoAlternatesItsFormations) {
  // Re-formation k moves bird i to slot (k + i) mod n; with two birds k alternates between 0 and 1.
  EXPECT_EQ(SlotAfterOrder(0, 1, 2), 1);
  EXPECT_EQ(SlotAfterOrder(1, 1, 2), 0);
  EXPECT_EQ(SlotAfterOrder(0, 0, 2), 0);
  // Past the end the slot wraps: (3 + 4) mod 5 = 2.
  EXPECT_EQ(SlotAfterOrder(4, 3, 5), 2);
}

TEST(Wildlife, AFireflyTappedOnItsRightFleesFiveUnitsLeft) {
  const glm::vec3 at{1, 2, 0};
  // The finger is 0.2 to the right at the same height, so the flight runs along x alone: 1 - 5 =
  // -4.
  const glm::vec3 to = FleeTarget(at, {1.2f, 2, 0}, 5);
  EXPECT_NEAR(to.x, -4, 1e-5f);
  EXPECT_NEAR(to.y, 2, 1e-5f);
}

TEST(Wildlife, AFishFacingTheFingerTurnsAwayFirst) {
  EXPECT_TRUE(FacesFinger(1, 0, 0.3f));
  EXPECT_FALSE(FacesFinger(1, 0, -0.3f));
  EXPECT_TRUE(FacesFinger(-1, 0, -0.3f));
  EXPECT_FALSE(FacesFinger(-1, 0, 0.3f));
}

TEST(Wildlife, AWandererStaysNearHome) {
  platform::Random random{3};
  const glm::vec3 home{0, 0, 0};
  EXPECT_EQ(NextWanderTarget({6, 0, 0}, home, 5, random), home) << "strayed too far: back home";
  for (int i = 0; i < 100; ++i) {
    const glm::vec3 next = NextWanderTarget({1, 1, 0}, home, 5, random);
    // The extra 0.0001 leaves room for float rounding in the length.
    EXPECT_LE(glm::length(next - glm::vec3(1, 1, 0)), 5.0001f);
  }
}

}  // namespace
}  // namespace knoll
