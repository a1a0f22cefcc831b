#include <gtest/gtest.h>

#include "engine/Object.h"
#include "neighbours/SaveCloudMasterState.h"
#include "server/HealthyGameControl.h"
#include "shell/LocalizasionState.h"
#include "tests/support/GameHarness.h"

namespace knoll::test {
namespace {

/// A minor of the China edition, whose birth date is known, starting the game on a Tuesday evening.
class MinorLimitTest : public GameHarness {
 protected:
  MinorLimitTest() {
    clock.Set(*platform::DateTime::Make(2026, 6, 16, 20, 30));
    prefs->SetString("shimingshengri", "2010-06-06");
    LocalizasionStatics().langue = Language::cn;
  }
  void Start() {
    world->Create("healthy").Add<HealthyGameControl>();
    Frames(1);
  }
};

TEST_F(MinorLimitTest, TheCountdownIsFiveTimesSlowerOnceVisitsAreOpen) {
  struct Case {
    bool visitsOpen;
    double stillPlaying;
    double quitBy;
  } cases[] = {
      // A second of notice, ten notices, ten steps of 1.6 to 3 s (or five times that) and 10 s more.
      {false, 36, 52},
      {true, 100, 172},
  };
  for (const Case& c : cases) {
    NewRun();
    quits = 0;
    LocalizasionStatics().langue = Language::cn;
    SaveCloudStatics().allow_visit = c.visitsOpen;
    Start();
    Seconds(c.stillPlaying);
    EXPECT_EQ(quits, 0) << c.visitsOpen;
    Seconds(c.quitBy - c.stillPlaying);
    EXPECT_EQ(quits, 1) << c.visitsOpen;
  }
}

}  // namespace
}  // namespace knoll::test
