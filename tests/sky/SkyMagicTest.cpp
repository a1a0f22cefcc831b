/*
 * Taps lights into the sky and checks what each one does, what it costs and when it does nothing.
 * A test sets the day flag and the weather, chooses a light, taps through SunnyMagic, and then
 * reads the stock and the counted weather signals. Nearly all of this state sits in shared
 * statics, so it has to be set before the taps that depend on it.
 */
#include <gtest/gtest.h>

#include "../shell/HillFixture.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedPanel.h"
#include "shell/EntreSceneState.h"
#include "sky/ConstellationState.h"
#include "sky/Shower.h"
#include "sky/SunnyMagic.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

/// The sky sign with the seed panel open, beside a weather and a shower that never start by themselves, and
/// what the weather does counted.
class SkyMagic : public test::HillFixture {
 protected:
  SkyMagic() {
    EntreStatics().lastRealTime = clock.LocalNow();
    // Saved before ObjectsMaster is added, so the stock starts at three of each light and one
    // spent light reads as 2.
    store.Save(
        "all_my_objects",
        std::map<Objects, int>{{Objects::SunLight, 3}, {Objects::StarLight, 3}, {Objects::EclairLight, 3}});
    world.Create("objects").Add<ObjectsMaster>();
    world.Create("panel").Add<SeedPanel>();
    magic = &world.Create("sky").Add<SunnyMagic>();
    Object& idle = world.Create("weather");
    // Made inactive before the component goes on it, so that WeatherMaster does not pick a weather
    // over the one a test has set by hand. The static instance is filled in here for the same
    // reason.
    idle.SetActive(false);
    weather.instance = &idle.Add<WeatherMaster>();
    Object& rain = world.Create("shower");
    shower = &rain.Add<Shower>();
    ShowerStatics().instance = shower;
    cleared_ = weather.CloudsGoAway.Subscribe([this] { ++sunny; });
    // The number of days is dropped: this counts signals, not days.
    lengthened_ = weather.LongerAllTreesLife.Subscribe([this](int) { ++lengthened; });
    Run(kFrame);
  }

  // A light that takes effect resets the choice to none, so a test must choose again before each
  // further use.
  void Choose(Objects light) { ObjectStatics().beUsedObject = light; }
  /// Taps in quick succession, each a frame apart.
  void Taps(int n) {
    for (int i = 0; i < n; ++i) {
      magic->Pressed();
      Run(kFrame);
    }
  }
  int Held(Objects kind) { return ObjectsMaster::GetAmount(kind); }

  WeatherMasterState& weather = WeatherStatics();
  SunnyMagic* magic = nullptr;
  Shower* shower = nullptr;
  int sunny = 0, lengthened = 0;

 private:
  // Declared after the counters, so they are destroyed before the counters their lambdas write to.
  Subscription cleared_, lengthened_;
};

TEST_F(SkyMagic, ASunLightTakesATripleTapAndClearsOnlyACloudyOrRainyDay) {
  TimeOnHillStatics().day = true;
  weather.today_weather = Weather::cloud;
  Choose(Objects::SunLight);
  Taps(2);
  EXPECT_EQ(sunny, 0) << "a double tap is not enough for the sun";
  // The pause ends the series of taps. Without it the next three would follow straight on the two
  // before.
  Run(0.5);
  Taps(3);
  EXPECT_EQ(sunny, 1);
  EXPECT_EQ(Held(Objects::SunLight), 2);
  EXPECT_EQ(ObjectStatics().beUsedObject, Objects::none);

  weather.today_weather = Weather::sun;
  Run(0.5);
  Choose(Objects::SunLight);
  Taps(3);
  EXPECT_EQ(sunny, 1);
  EXPECT_EQ(Held(Objects::SunLight), 2) << "nothing is spent on a clear sky";
}

TEST_F(SkyMagic, TheFirstStarLightOfASceneOnlyWarnsAndTheSecondOpensTheStars) {
  TimeOnHillStatics().day = false;
  weather.today_weather = Weather::rain;
  Choose(Objects::StarLight);
  Taps(2);
  EXPECT_EQ(Held(Objects::StarLight), 3);
  EXPECT_EQ(sunny, 0);
  Run(0.5);
  // No new Choose is needed: the warning spent nothing and left the star light chosen.
  Taps(2);
  EXPECT_EQ(Held(Objects::StarLight), 2);
  EXPECT_EQ(sunny, 1) << "a star light ends the night's rain too";
  EXPECT_EQ(ConstellationStatics().wrong, 1) << "a new attempt begins";
}

TEST_F(SkyMagic, LightningNeedsASunnyDayOrAShowerAndLengthensOnlyWhileTheOldestTreeStands) {
  TimeOnHillStatics().day = true;
  weather.today_weather = Weather::cloud;
  Choose(Objects::EclairLight);
  Taps(2);
  EXPECT_FALSE(shower->rainning);
  EXPECT_EQ(Held(Objects::EclairLight), 3);

  weather.today_weather = Weather::sun;
  Run(0.5);
  Choose(Objects::EclairLight);
  Taps(2);
  EXPECT_TRUE(shower->rainning) << "lightning on a sunny day brings a shower";
  EXPECT_EQ(Held(Objects::EclairLight), 2);
  EXPECT_EQ(lengthened, 0) << "no oldest tree";

  // The oldest tree has left the hill: its record is no longer planted. The shower under way grows longer.
  TreeStatics().oldestTree = std::make_shared<TreeInfo>();
  Run(0.5);
  Choose(Objects::EclairLight);
  // The shower is already raining, so this light adds a second kRainPeriod to the first and does
  // not start another shower.
  Taps(2);
  EXPECT_EQ(shower->rainPeriod, 2 * Shower::kRainPeriod);
  EXPECT_EQ(lengthened, 0);
  // The very same record joins the planted trees, which is what makes the oldest tree count as
  // standing.
  TreeStatics().all_my_trees.push_back(TreeStatics().oldestTree);
  Run(0.5);
  Choose(Objects::EclairLight);
  Taps(2);
  EXPECT_EQ(lengthened, 1);
}

TEST_F(SkyMagic, ClearingAWinterSkyMeltsTheSnowCoverForTheDay) {
  EntreStatics().my_season = Season::winter;
  TimeOnHillStatics().day = true;
  weather.today_weather = Weather::cloud;
  weather.snowCover = true;
  prefs.SetString("snowdate", "2026-6-14");
  prefs.SetString("snowcoverdate", "2026-6-15");
  int melted = 0;
  Subscription snow = Statics<SunnyMagicState>().FangQing.Subscribe([&melted] { ++melted; });
  Choose(Objects::SunLight);
  Taps(3);
  EXPECT_EQ(melted, 1);
  EXPECT_FALSE(weather.snowCover);
  // The default "x" tells an emptied entry from a deleted one: the key is still there and holds an
  // empty string.
  EXPECT_EQ(prefs.GetString("snowdate", "x"), "");
  EXPECT_EQ(prefs.GetString("snowcoverdate", "x"), "");
}

}  // namespace
}  // namespace knoll
