/*
 * Drives song and heart bubbles through whole frames of a small world and checks when their gains
 * reach the save store. A tap is a press and a release turned from world units into device pixels;
 * it raises the live amounts, which the tests compare with what the store holds. Whether a gain is
 * written at once or waits depends on the simulated time gone by, so the order of the waits and
 * taps in a test matters. A first test covers the kick that a drawn number gives.
 */
#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "garden/AddPop.h"
#include "garden/GardenState.h"
#include "garden/HeartPop.h"
#include "garden/ObjectsMaster.h"
#include "garden/PopState.h"
#include "garden/SongPop.h"
#include "neighbours/TravelState.h"

namespace knoll {
namespace {

TEST(BubbleKick, SmallDrawsArePushedOutward) {
  // Sideways, the draws from -14 to 14 move 15 away from zero, with 0 counted as positive. Upward,
  // -4 to -1 move down by 10 and 0 to 4 move up by 5. So -4 gives -19 and -14, while 4 gives 19
  // and 9.
  struct Case {
    int drawn, sideways, upward;
  };
  const Case cases[] = {{-20, -20, -20}, {-15, -15, -15}, {-14, -29, -14}, {-5, -20, -5},
                        {-4, -19, -14},  {-1, -16, -11},  {0, 15, 5},      {4, 19, 9},
                        {5, 20, 5},      {14, 29, 14},    {15, 15, 15},    {19, 19, 19}};
  for (const Case& c : cases) {
    EXPECT_EQ(KickSideways(c.drawn), c.sideways) << c.drawn;
    EXPECT_EQ(KickUpward(c.drawn), c.upward) << c.drawn;
  }
}

/// The garden's objects and deferred save, a camera over the origin with 100 pixels a unit on a square
/// screen, and a finger.
class BubblesTest : public test::GardenFixture {
 protected:
  BubblesTest() {
    ScreenOf(world) = Screen{1000, 1000};
    Object& eye = world.Create("Main Camera");
    eye.SetLocalPosition({0, 0, -10});
    // A size of 5 is half the height in view, so 1000 pixels cover 10 units. TapAt relies on this.
    eye.Add<Camera>().size = 5;
    masters = &world.Create("Garden");
    masters->Add<ObjectsMaster>();
    masters->Add<AddPop>();
    Frames(1);
  }

  template <class Pop>
  Pop& Bubble(glm::vec3 at) {
    World::Batch batch(world);
    Object& holder = world.Create("pop");
    holder.SetPosition(at);
    return world.Create("bubble", &holder).Add<Pop>();
  }

  void TapAt(glm::vec3 point) {
    // Pixel 500 is the world's origin and device y grows downward, so y is subtracted: (2, 2)
    // becomes (700, 300).
    const glm::vec2 device{500 + point.x * 100, 500 - point.y * 100};
    input.FingerDown(1, device);
    Frames(1);
    input.FingerUp(1, device);
    Frames(1);
  }

  // Reads the written counts and not the live ones, so a gain that still waits for its save shows
  // as the old number. A kind absent from the document counts as 0.
  int Saved(Objects kind) {
    const auto counts = store.Load<std::map<Objects, int>>("all_my_objects");
    const auto it = counts.find(kind);
    return it == counts.end() ? 0 : it->second;
  }

  InputSystem input{world};
  Ref<Object> masters;
};

TEST_F(BubblesTest, SongsAreSavedAtOnceOrByTheDeferredSave) {
  Seconds(9);
  // The first tap pays the whole density of 12 and density falls back to 2; the second tap pays
  // those 2, which makes 14.
  Statics<SongPopState>().density = 12;  // five refused chances
  SongPop& first = Bubble<SongPop>({1, 1, 0});
  SongPop& second = Bubble<SongPop>({-2, 0, 0});
  Frames(1);
  EXPECT_EQ(Statics<SongPopState>().sum, 2);

  // The press lands about 0.67 units from the bubble's centre and must still count.
  TapAt(first.object().Position() + glm::vec3(0.6f, 0.3f, 0));
  EXPECT_TRUE(first.tap);
  EXPECT_FALSE(second.tap);
  EXPECT_EQ(Saved(Objects::BirdSongs), 12) << "more than 8 s after the last save";
  EXPECT_EQ(Statics<SongPopState>().density, 2);

  Seconds(3);
  EntreStatics().neighbor = true;
  TapAt(second.object().Position());
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::BirdSongs), 14);
  EXPECT_EQ(Saved(Objects::BirdSongs), 12) << "3 s later the save waits";
  EXPECT_TRUE(Statics<AddPopState>().catchpop);
  EXPECT_EQ(Statics<TravelState>().birdsong, 2) << "songs of a neighbour's hill count for the trip";
  Frames(1001);
  EXPECT_EQ(Saved(Objects::BirdSongs), 14) << "the deferred save";
  EXPECT_FALSE(Statics<AddPopState>().catchpop);

  Seconds(6);
  EXPECT_EQ(Statics<SongPopState>().sum, 0) << "tapped bubbles are gone 5 s later";
}

TEST_F(BubblesTest, SongsThatWaitForTheirSaveAreSavedWhenTheSceneEnds) {
  Seconds(9);
  SongPop& first = Bubble<SongPop>({0, 0, 0});
  SongPop& second = Bubble<SongPop>({3, 3, 0});
  Frames(1);
  TapAt(first.object().Position());
  Seconds(1);
  TapAt(second.object().Position());
  EXPECT_EQ(Saved(Objects::BirdSongs), 2);
  // This object holds the master that owes the save, so destroying it stands for the scene's end.
  // The two songs of the second tap must be written by the next frame.
  world.Destroy(*masters);
  Frames(1);
  EXPECT_EQ(Saved(Objects::BirdSongs), 4);
}

TEST_F(BubblesTest, AQuickSeriesOfHeartsIsSavedWhenTheFirstBubbleGoes) {
  // From 97 the three taps would make 100. The amount stops at 99 and the heart left over turns
  // into 2 songs.
  ObjectStatics().all_my_objects[Objects::FruitHeart] = 97;
  Seconds(3);
  HeartPop& near = Bubble<HeartPop>({0, 0, 0});
  HeartPop& second = Bubble<HeartPop>({2, 2, 0});
  HeartPop& third = Bubble<HeartPop>({-2, -2, 0});
  Frames(1);
  TapAt({0.7f, 0, 0});
  EXPECT_FALSE(near.tap) << "0.7 units away is too far";
  TapAt({0, 0.6f, 0});
  ASSERT_TRUE(near.tap) << "0.6 units away is near enough";
  EXPECT_EQ(Saved(Objects::FruitHeart), 98);
  TapAt({2, 2, 0});
  TapAt({-2, -2, 0});
  EXPECT_TRUE(second.tap && third.tap);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::FruitHeart), 99);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::BirdSongs), 2) << "hearts over 99 became songs";
  EXPECT_EQ(Saved(Objects::FruitHeart), 98);
  Seconds(5.1);
  EXPECT_EQ(Saved(Objects::FruitHeart), 99) << "saved as the first tapped bubble is destroyed";
  EXPECT_EQ(Saved(Objects::BirdSongs), 2);
}

}  // namespace
}  // namespace knoll
