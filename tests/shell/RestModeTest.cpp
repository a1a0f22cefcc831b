#include <gtest/gtest.h>

#include "HillFixture.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "shell/BlackMode.h"
#include "shell/BlackModeState.h"
#include "sky/TimeOnHillState.h"

namespace knoll::test {
namespace {

TEST(RestRules, BlocksOfRestPayByTheSizeOfTheHill) {
  EXPECT_EQ(BirdSongsPerBlock(150) * RestBlocks(60), 600) << "45 minutes on a small hill";
  EXPECT_EQ(BirdSongsPerBlock(300) * RestBlocks(60), 1260) << "45 minutes among 300 trees";
  EXPECT_EQ(BirdSongsPerBlock(1000), 600);
  EXPECT_EQ(RestBlocks(120), 6);
  EXPECT_EQ(RestBlocks(140), 6) << "90 minutes or more";
  EXPECT_EQ(RestBlocks(200), 6);
  EXPECT_TRUE(IdleLongEnough(121.4, 0)) << "a frame that skips the 120th second still counts";
  EXPECT_FALSE(IdleLongEnough(119.9, 0));
  EXPECT_TRUE(EarlyMorning(5, 5.5f));
  EXPECT_TRUE(EarlyMorning(6, 5.5f));
  EXPECT_FALSE(EarlyMorning(7, 5.5f));
  EXPECT_FALSE(EarlyMorning(4, 3.5f));
}

/// A hill by day with its objects and rest mode, and no cover to draw.
class RestMode : public HillFixture {
 protected:
  RestMode() {
    TimeOnHillStatics().day = true;
    Object& garden = world.Create("Garden");
    garden.Add<ObjectsMaster>();
    rest = &world.Create("Rest").Add<BlackMode>();
    Run(kFrame);
  }

  void Tap() {
    input.FingerDown(1, {10, 10});
    Run(kFrame);
    input.FingerUp(1, {10, 10});
    Run(kFrame);
  }

  bool Resting() const { return Statics<BlackModeState>().blackMode; }
  int Songs() const { return ObjectsMaster::GetAmount(Objects::BirdSongs); }

  BlackMode* rest = nullptr;
};

TEST_F(RestMode, OneTapDoesNothingTwoWakeAndFourteenMinutesPayNothing) {
  Run(119);
  EXPECT_FALSE(Resting());
  Run(1.1);
  ASSERT_TRUE(Resting());
  Run(14 * 60);
  Tap();
  EXPECT_TRUE(Resting()) << "one tap";
  Run(2);
  Tap();
  EXPECT_FALSE(Resting()) << "a second tap within 5 s";
  Run(2);
  EXPECT_EQ(Songs(), 0);
}

TEST_F(RestMode, AnHourAndAHalfPaysSixBlocksAndRestNeverStartsWhileKeptAwake) {
  Run(121);
  ASSERT_TRUE(Resting());
  Run(91 * 60);
  Tap();
  Tap();
  Run(2);
  EXPECT_EQ(Songs(), 1200);

  Statics<BlackModeState>().wake = true;
  Run(300);
  EXPECT_FALSE(Resting());
}

}  // namespace
}  // namespace knoll::test
