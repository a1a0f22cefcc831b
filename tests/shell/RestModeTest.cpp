#include <gtest/gtest.h>

#include "HillFixture.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "shell/BlackMode.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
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

/// An early night beside the star tree, from 22 h: the clock check of the new day loads the hill anew at
/// midnight while the player sleeps.
class EarlyNight : public HillFixture {
 protected:
  EarlyNight() : HillFixture(*platform::DateTime::Make(2026, 6, 15, 22)) {
    TimeOnHillStatics().day = false;
    TreeStatics().alreadyHave_starTree = true;
    EntreStatics().lastRealTime = clock.LocalNow();
    world.Create("Garden").Add<ObjectsMaster>();
    rest = &world.Create("Rest").Add<BlackMode>();
  }

  /// Long frames, as slow as the engine lets game time go with the clock.
  void Sleep(double seconds) {
    constexpr double kLong = EngineTime::kMaxFrameDelta;
    for (double t = 0; t < seconds; t += kLong) {
      clock.Advance(kLong);
      world.Frame(kLong);
    }
  }

  void Tap() {
    input.FingerDown(1, {10, 10});
    Run(kFrame);
    input.FingerUp(1, {10, 10});
    Run(kFrame);
  }

  void ReloadHill() {
    world.Destroy(rest->object());
    Run(kFrame);
    rest = &world.Create("Rest").Add<BlackMode>();
    Run(kFrame);
  }

  int Held(Objects kind) const { return ObjectsMaster::GetAmount(kind); }

  BlackMode* rest = nullptr;
};

TEST_F(EarlyNight, AHillLoadedAnewAtMidnightRestsOnAndPaysTheMorningOnce) {
  Sleep(125);
  ASSERT_TRUE(Statics<BlackModeState>().blackMode);
  ASSERT_TRUE(Statics<BlackModeState>().earlyNight);
  Sleep(2 * 3600 + 10 * 60);  // past midnight, the star light already paid at 23:47
  EXPECT_EQ(Held(Objects::StarLight), 1);

  ReloadHill();
  EXPECT_TRUE(Statics<BlackModeState>().blackMode) << "nobody woke the game";
  Sleep(6 * 3600);  // 06:12, the first light of a summer morning
  Tap();
  Run(1);
  Tap();
  Run(2);
  EXPECT_FALSE(Statics<BlackModeState>().blackMode);
  EXPECT_EQ(Held(Objects::StarLight), 1) << "the night's star light is paid once";
  EXPECT_EQ(Held(Objects::SunLight), 1);

  // A later rest in the new hill starts afresh and carries nothing.
  Sleep(125);
  Tap();
  Run(1);
  Tap();
  Run(2);
  EXPECT_EQ(Held(Objects::SunLight), 1);
}

}  // namespace
}  // namespace knoll::test
