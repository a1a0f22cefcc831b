/*
 * Plays sprite clips on an animator and reads the frame it has put into the renderer beside it.
 * The fixture gives one looping clip and one that a flag selects and that stops on its last frame,
 * and the tests advance time in steps of 0.02 s.
 */
#include <gtest/gtest.h>

#include "engine/World.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll::test {
namespace {

/// Frames told apart by their pixels per unit, so that no texture is needed.
Sprite Frame(float mark) {
  Sprite sprite;
  sprite.pixelsPerUnit = mark;
  return sprite;
}

class Animation : public ::testing::Test {
 protected:
  void SetUp() override {
    Object& fish = world.Create("fish");
    renderer = &fish.Add<SpriteRenderer>();
    animator = &fish.Add<SpriteAnimator>();
    animator->clips = {{"", {Frame(1), Frame(2), Frame(3)}, 10, true},
                       {"swim", {Frame(11), Frame(12)}, 10, false}};
  }
  float Shown() const { return renderer->sprite.pixelsPerUnit; }
  void Run(double seconds) {
    // Adding 0.5 rounds to the nearest count, so a quotient just under a whole number does not
    // lose a frame.
    for (int i = 0; i < static_cast<int>(seconds / 0.02 + 0.5); ++i) world.Frame(0.02);
  }

  World world;
  SpriteRenderer* renderer;
  SpriteAnimator* animator;
};

TEST_F(Animation, LoopsItsClipAtItsRate) {
  Run(0.02);
  EXPECT_EQ(Shown(), 1);
  Run(0.1);
  EXPECT_EQ(Shown(), 2);
  Run(0.2);
  EXPECT_EQ(Shown(), 1);  // three frames at ten a second come round after 0.3 s
}

TEST_F(Animation, AFlagPlaysItsClipFromTheStartAndAClipThatDoesNotLoopHoldsItsLastFrame) {
  Run(0.15);
  animator->SetFlag("swim", true);
  Run(0.02);
  EXPECT_EQ(Shown(), 11);
  Run(1);
  EXPECT_EQ(Shown(), 12);
  // Clearing the flag starts the first clip afresh. Had it resumed where it was left, past 0.1 s,
  // it would show 2.
  animator->SetFlag("swim", false);
  EXPECT_FALSE(animator->Flag("swim"));
  Run(0.02);
  EXPECT_EQ(Shown(), 1);
}

}  // namespace
}  // namespace knoll::test
