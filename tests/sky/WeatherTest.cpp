/*
 * Plays whole hill scenes to check how WeatherMaster settles on a day's weather and how that
 * weather ends. Build() fills the shared statics and makes the scene, Play() moves the world and
 * the clock on, and a test reads today_weather, the scene's objects and the saved prefs.
 * Relaunch() starts with fresh statics but the same prefs, while EndScene() followed by Build()
 * keeps the statics of the run. That difference decides what a test has to set again.
 */
#include <memory>
#include <optional>

#include <gtest/gtest.h>

#include "../shell/HillFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "server/GetDataFromServer.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/DayPhase.h"
#include "sky/Shower.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll::test {
namespace {

using platform::DateTime;

DateTime At(int month, int day, int hour, int minute = 0, int second = 0) {
  return *DateTime::Make(2026, month, day, hour, minute, second);
}

/// Six species that add up to `sum`.
std::vector<int> SpeciesOf(int sum) {
  // The sum should be at least 5, because a negative last species would count as 0 and change the
  // total.
  return {1, 1, 1, 1, 1, sum - 5};
}

/// A hill's weather: its rain and cloud objects, a rainbow with a fade and a shower, under a sky whose day
/// follows the season's hours.
class WeatherTest : public HillFixture {
 protected:
  explicit WeatherTest(DateTime now = At(6, 15, 12, 30)) : HillFixture(now) {
    // An error reported inside the world fails the test even if every expectation holds.
    world.onError = [](const std::string& error) { ADD_FAILURE() << error; };
  }

  /// Builds the weather of a hill scene in `run`, as at a start in the season of today.
  void Build(World& run, std::optional<int> speciesSum) {
    EntreSceneState& entre = EntreStatics();
    entre.lastRealTime = clock.LocalNow();
    // The season and the day flag come from the clock, so a test sets the clock before it calls
    // Build.
    entre.my_season = WhatSeason(clock.LocalNow());
    if (entre.seed_id.empty()) entre.seed_id = "00000000000000000000000000000000";
    TimeOnHillState& sky = TimeOnHillStatics();
    sky.sunrise = HourOf(kSunriseHours, entre.my_season);
    sky.sunset = HourOf(kSunsetHours, entre.my_season);
    // Set once, for the hour of the build. A test that needs the sun to set during a scene clears
    // the flag itself.
    sky.day = clock.LocalNow().Hour() >= sky.sunrise && clock.LocalNow().Hour() < sky.sunset;
    // Without a sum the species stay as they are, so a test can supply them later or not at all.
    if (speciesSum) ServerStatics().sixTreeSpecies = SpeciesOf(*speciesSum);

    // Lives to the end of Build, so it also covers the fields that are set after each Add.
    World::Batch batch(run);
    rainObject = &run.Create("rain");
    // Rain, clouds and rainbow all start inactive, so finding one active shows that the weather
    // switched it on.
    rainObject->SetActive(false);
    cloudObject = &run.Create("clouds");
    cloudObject->SetActive(false);
    rainbow = &run.Create("rainbow");
    rainbow->Add<SpriteRenderer>();
    rainbow->Add<SpriteAutoFade>().fadeSpeed = 1;
    rainbow->SetActive(false);
    Object& showerObject = run.Create("shower");
    Object& showerCloud = run.Create("shower cloud", &showerObject);
    shower = &showerObject.Add<Shower>();
    shower->clouds = {&showerCloud};
    shower->speed = 10;
    auto& master = run.Create("weather").Add<WeatherMaster>();
    master.rain = {rainObject};
    master.cloud = {cloudObject};
    master.rainbow = rainbow;
    weather = &master;
  }

  /// The same hill after a new launch on the same device, now at `now`.
  void Relaunch(DateTime now, std::optional<int> speciesSum) {
    // The clock goes first, because Build reads the season and the day from it.
    clock.Set(now);
    // Frees the world of an earlier relaunch before the next is made. The fixture's own world
    // stays alive, but Current() no longer returns it.
    next.reset();
    next = std::make_unique<World>();
    next->onError = world.onError;
    Connect();
    Build(*next, speciesSum);
  }
  World& Current() { return next ? *next : world; }
  /// Ends the hill scene of the current run; the run goes on.
  void EndScene() {
    // Loops over a copy, since destroying a root may change the list being walked.
    for (Object* root : std::vector<Object*>(Current().Roots())) Current().Destroy(*root);
    Play(0.1);
  }
  void Play(double seconds) { RunIn(Current(), seconds); }

  Weather Today() { return WeatherStatics().today_weather; }

  std::unique_ptr<World> next;
  Ref<Object> rainObject, cloudObject, rainbow;
  Ref<Shower> shower;
  Ref<WeatherMaster> weather;
};

TEST_F(WeatherTest, RainOpenedBeforeItsHourStopsAtTheFirstCheckAfterIt) {
  Build(world, 61);  // rain until 13 h
  Play(0.5);
  EXPECT_EQ(Today(), Weather::rain);
  EXPECT_TRUE(rainObject->ActiveSelf());
  int stops = 0, gone = 0;
  Subscription a = WeatherStatics().RainStop.Subscribe([&] { ++stops; });
  Subscription b = WeatherStatics().CloudsGoAway.Subscribe([&] { ++gone; });
  // Only the hour is compared. The first check still falls before 13:00 and the second after it.
  clock.Set(At(6, 15, 12, 58, 30));
  Play(WeatherMaster::kRainCheckSeconds);
  EXPECT_EQ(stops, 0) << "still 12 o'clock at the check";
  Play(WeatherMaster::kRainCheckSeconds);
  EXPECT_EQ(stops, 1);
  EXPECT_EQ(gone, 1);
  EXPECT_EQ(Today(), Weather::sun);
  // The number of sun is written over the day, so that a later launch does not bring back the rain
  // the species call for.
  EXPECT_EQ(prefs.GetString(kSaveTodayWeatherKey), "2026-6-15;0");
  // In summer the rainbow hours end at 8 and begin again at 18, so a rain that stops at 13 leaves
  // none.
  EXPECT_FALSE(rainbow->ActiveSelf()) << "no rainbow at noon";
}

TEST_F(WeatherTest, RainOpenedInItsHourClearsSoonAndOpenedLaterIsSunWithoutRain) {
  // The sum of 61 stops the rain at 13, and it is already 13:20: the rain is shown first and
  // cleared within seconds.
  clock.Set(At(6, 15, 13, 20));
  Build(world, 61);
  Play(1);
  EXPECT_EQ(Today(), Weather::rain);
  Play(10);
  EXPECT_EQ(Today(), Weather::sun);

  Relaunch(At(6, 15, 14, 0), std::nullopt);
  ServerStatics().sixTreeSpecies = SpeciesOf(61);
  // The first launch saved its sun for today. Left in place, that entry would decide the weather
  // and the species would not be tried.
  prefs.DeleteKey(kSaveTodayWeatherKey);
  Play(1);
  EXPECT_EQ(Today(), Weather::sun);
  EXPECT_FALSE(rainObject->ActiveSelf());
  EXPECT_FALSE(prefs.HasKey(kSaveTodayWeatherKey)) << "a rain already over is not saved";
}

TEST_F(WeatherTest, EachDigitOfTheSumShowsItsWeather) {
  Build(world, 64);
  Play(1);
  EXPECT_EQ(Today(), Weather::cloud);
  EXPECT_TRUE(cloudObject->ActiveSelf());
  EXPECT_FALSE(rainObject->ActiveSelf());

  // Nothing is deleted between the two launches, so this also shows that a cloudy day is not
  // saved: an entry of today would win over the new sum.
  Relaunch(At(6, 15, 12, 30), 73);
  Play(1);
  EXPECT_EQ(Today(), Weather::sun);
  EXPECT_FALSE(cloudObject->ActiveSelf());
  EXPECT_FALSE(rainObject->ActiveSelf());
}

TEST_F(WeatherTest, ASunnyDayAfterARainyOneInTheSameRunIsSun) {
  Build(world, 61);
  Play(1);
  ASSERT_EQ(Today(), Weather::rain);
  // The run goes on, so today_weather still holds yesterday's rain when the next scene starts. The
  // sunny day has to replace it.
  EndScene();
  clock.Set(At(6, 16, 12, 30));
  Build(world, 73);
  Play(1);
  EXPECT_EQ(Today(), Weather::sun);
}

TEST_F(WeatherTest, WithoutTheSpeciesThereIsNoWeather) {
  ServerStatics().sixTreeSpecies.reset();
  Build(world, std::nullopt);
  // Long enough for the scene to give up waiting for the species.
  Play(3);
  EXPECT_EQ(Today(), Weather::sun);
  EXPECT_FALSE(rainObject->ActiveSelf());
  // Species that come too late, or not six of them, change nothing in this scene.
  ServerStatics().sixTreeSpecies = std::vector<int>{1, 1};
  Play(3);
  ServerStatics().sixTreeSpecies = SpeciesOf(61);
  Play(3);
  EXPECT_FALSE(rainObject->ActiveSelf());
}

TEST_F(WeatherTest, TheServerNumberRulesWhenItNamesAWeatherAndIsIgnoredOtherwise) {
  ServerStatics().weatherNum = 1;
  Build(world, 61);
  Play(1);
  EXPECT_EQ(Today(), Weather::cloud);

  Relaunch(At(6, 15, 12, 30), 61);
  // Set after Relaunch, which has just started with fresh statics, and before Play, when the
  // weather is decided.
  ServerStatics().weatherNum = 3;
  Play(1);
  EXPECT_EQ(Today(), Weather::rainbow_mor) << "the server's rainbow is only a number";
  EXPECT_FALSE(rainbow->ActiveSelf());

  Relaunch(At(6, 15, 12, 30), 61);
  ServerStatics().weatherNum = 9;
  Play(1);
  EXPECT_EQ(Today(), Weather::rain) << "a number that names no weather leaves it to the species";
}

TEST_F(WeatherTest, ASavedEntryOfTodayWinsAndAStrangeNumberInItReadsAsSun) {
  prefs.SetString(kSaveTodayWeatherKey, "2026-6-15;1");
  Build(world, 61);
  Play(1);
  EXPECT_EQ(Today(), Weather::cloud);

  // Prefs outlive the launch, so the entry can be written before it. The 8 reads as sun and does
  // not fall back to the cloud that 64 would give.
  prefs.SetString(kSaveTodayWeatherKey, "2026-6-15;8");
  Relaunch(At(6, 15, 12, 30), 64);
  Play(1);
  EXPECT_EQ(Today(), Weather::sun);

  prefs.SetString(kSaveTodayWeatherKey, "2026-6-14;0");
  Relaunch(At(6, 15, 12, 30), 64);
  Play(1);
  EXPECT_EQ(Today(), Weather::cloud) << "yesterday's entry is not today's";
}

TEST_F(WeatherTest, AnAfternoonRainbowFollowsTheRainIsSavedAndGoesAtSunset) {
  // Ten seconds before the rain stops, so that a single rain check is enough to pass 18:00, the
  // first hour of the afternoon window.
  clock.Set(At(6, 15, 17, 59, 50));
  Build(world, 42);  // rain until 18 h; summer's sun sets at 20 h
  Play(1);
  ASSERT_EQ(Today(), Weather::rain);
  Play(WeatherMaster::kRainCheckSeconds + 1);
  EXPECT_EQ(Today(), Weather::rainbow_aft);
  EXPECT_TRUE(rainbow->ActiveSelf());
  // The 4 is the number of rainbow_aft, the same numbering ServerWeather reads.
  EXPECT_EQ(prefs.GetString(kSaveTodayWeatherKey), "2026-6-15;4");

  Relaunch(At(6, 15, 18, 30), 42);
  Play(3);
  EXPECT_EQ(Today(), Weather::rainbow_aft) << "the rainbow survives a launch";
  EXPECT_TRUE(rainbow->ActiveSelf());
  TimeOnHillStatics().day = false;  // the sunset evaluation
  Play(WeatherMaster::kRainbowCheckSeconds + 3);
  EXPECT_EQ(Today(), Weather::sun);

  // The saved entry still names the rainbow, but Build finds 20:30 past sunset and clears the day
  // flag, which overrules it.
  Relaunch(At(6, 15, 20, 30), 42);
  Play(3);
  EXPECT_EQ(Today(), Weather::sun) << "after sunset the saved rainbow is over";
  EXPECT_FALSE(rainbow->ActiveSelf());
}

TEST_F(WeatherTest, AMorningRainbowMovesToItsPlaceAndGoesTwoHoursAfterSunrise) {
  clock.Set(At(6, 15, 6, 59, 50));
  Build(world, 31);  // rain until 7 h
  // Set after Build but before the first frame is played. The morning rainbow is moved here, away
  // from where it was created.
  weather->rainbow_dayPos = {1, 2, 0};
  Play(WeatherMaster::kRainCheckSeconds + 1);
  EXPECT_EQ(Today(), Weather::rainbow_mor);
  EXPECT_EQ(rainbow->Position(), glm::vec3(1, 2, 0));
  // Sunrise at 6 plus two hours: the first moment outside the morning window.
  clock.Set(At(6, 15, 8, 0));
  Play(WeatherMaster::kRainbowCheckSeconds + 5);
  EXPECT_EQ(Today(), Weather::sun);
  // Unlike the end of a rain, the end of a rainbow writes nothing. A later launch that day is held
  // back by the hours alone.
  EXPECT_EQ(prefs.GetString(kSaveTodayWeatherKey), "2026-6-15;3") << "the saved entry keeps the rainbow";
}

TEST_F(WeatherTest, ARainbowGivesEveryTreeADayOnlyWhileTheOldestTreeIsOnTheHill) {
  TreeMasterState& trees = TreeStatics();
  auto old = std::make_shared<TreeInfo>();
  old->Birthday = *DateTime::Make(2020, 1, 1);  // thousands of days: the draw of 0..365 always loses
  // Known as the oldest but not among the planted trees, which counts as having left.
  trees.oldestTree = old;
  int lengthened = 0;
  // Adds up the days themselves, so the final 1 means one signal of a single day.
  Subscription longer = WeatherStatics().LongerAllTreesLife.Subscribe([&](int days) { lengthened += days; });

  clock.Set(At(6, 15, 17, 59, 50));
  Build(world, 42);
  Play(WeatherMaster::kRainCheckSeconds + 1);
  ASSERT_EQ(Today(), Weather::rainbow_aft);
  EXPECT_EQ(lengthened, 0) << "the oldest tree has left the hill";

  // The saved rainbow would otherwise be taken as today's weather, with no rain for a new one to
  // follow.
  prefs.DeleteKey(kSaveTodayWeatherKey);
  trees.all_my_trees = {old};
  // Ends only the scene, because a relaunch would replace the tree records and the signal this
  // test listens to.
  EndScene();
  clock.Set(At(6, 15, 18, 59, 50));
  // 91 ends in 1 and leaves 19 modulo 24, still inside the window from 18 to 20.
  Build(world, 91);  // rain until 19 h
  Play(WeatherMaster::kRainCheckSeconds + 1);
  ASSERT_EQ(Today(), Weather::rainbow_aft);
  EXPECT_EQ(lengthened, 1);
}

TEST_F(WeatherTest, ADecemberSnowDayLeavesSnowCoverForTheNextDayOnly) {
  clock.Set(At(12, 15, 10));
  Build(world, 66);
  Play(1);
  EXPECT_EQ(Today(), Weather::rain);
  EXPECT_EQ(prefs.GetString(kSnowDateKey), "2026-12-15");
  EXPECT_FALSE(WeatherStatics().snowCover);
  clock.Set(At(12, 15, 23, 59));
  // Two checks run past midnight. The stop hour is 24, and since the hour goes from 23 to 0 it is
  // never reached.
  Play(WeatherMaster::kRainCheckSeconds * 2);
  EXPECT_EQ(Today(), Weather::rain) << "snow falls all day";

  // 73 is a sunny day, so the cover can only come from the snow date saved the day before.
  Relaunch(At(12, 16, 9), 73);
  Play(1);
  EXPECT_TRUE(WeatherStatics().snowCover);
  EXPECT_EQ(prefs.GetString(kSnowCoverDateKey), "2026-12-16");
  Relaunch(At(12, 16, 15), 73);
  Play(1);
  EXPECT_TRUE(WeatherStatics().snowCover) << "and after a restart that day";

  // A run that outlasts the day: the next hill scene has no cover.
  EndScene();
  clock.Set(At(12, 17, 9));
  // The flag is still true from the day before, and by the 17th neither saved date allows cover,
  // so the new scene has to clear it.
  Build(Current(), 73);
  Play(1);
  EXPECT_FALSE(WeatherStatics().snowCover);
}

/// A spring morning with rain, for the petal days.
class PetalDayTest : public WeatherTest {
 protected:
  PetalDayTest() : WeatherTest(At(4, 10, 10)) {}
};

TEST_F(PetalDayTest, AHillWhoseIdMatchesTheDigitHasAPetalDay) {
  struct Case {
    const char* id;
    bool petals;
  };
  // A sum of 61 has the digit 1: the ids beginning with '1' and 'b' match; 'a' never does.
  for (const Case& c :
       {Case{"b123", true}, Case{"1fff", true}, Case{"a000", false}, Case{"2000", false}, Case{"", false}}) {
    // A petal date of today would grant petals by itself and hide whether the id matches.
    prefs.DeleteKey(kPetalDateKey);
    EntreStatics().seed_id = c.id;
    WeatherStatics().haveownpetal = false;
    Relaunch(At(4, 10, 10), 61);
    // Set again because Relaunch begins with fresh statics and Build fills in an empty id.
    EntreStatics().seed_id = c.id;
    Play(1);
    ASSERT_EQ(Today(), Weather::rain);
    EXPECT_EQ(WeatherStatics().petalday, c.petals) << c.id;
    EXPECT_EQ(WeatherStatics().haveownpetal, c.petals) << c.id;
    EXPECT_EQ(prefs.GetString(kPetalDateKey), c.petals ? "2026-4-10" : "") << c.id;
  }
}

TEST_F(PetalDayTest, APetalDayIsKeptByItsDateAndANeighboursGiftIsTakenOnce) {
  prefs.SetString(kPetalDateKey, "2026-4-10");
  // The id stands for 2 and the digit is 1, so only the saved date can make this a petal day.
  EntreStatics().seed_id = "2000";
  Build(world, 61);
  Play(1);
  EXPECT_TRUE(WeatherStatics().petalday);

  // With the date gone and an id that does not match, the gift is the only reason left for petals.
  prefs.DeleteKey(kPetalDateKey);
  Relaunch(At(4, 10, 11), 61);
  EntreStatics().seed_id = "2000";
  WeatherStatics().internetpetal = true;
  Play(1);
  EXPECT_TRUE(WeatherStatics().petalday);
  // The flag is used up by the scene that takes the gift, so the next one does not get it again.
  EXPECT_FALSE(WeatherStatics().internetpetal);
  EXPECT_FALSE(WeatherStatics().haveownpetal) << "a gift is not the hill's own";
}

TEST_F(PetalDayTest, AHillWithFlowersOfAllSevenColoursHasRainbowPetalsOnHalfItsRainyDays) {
  auto sevenColoursDays = [&](int colours) {
    int days = 0;
    for (int launch = 0; launch < 40; ++launch) {
      Relaunch(At(4, 10, 10), 61);
      for (int flower = 0; flower < 8; ++flower) {
        auto record = std::make_shared<SunflowerInfo>();
        // Eight flowers satisfy the minimum of seven either way. With 7 the colours run 0 to 6 and
        // then 0 again; with 6 they never reach colour 6, so no launch can count.
        record->Color = flower % colours;
        // Filled after each Relaunch, since the flower records of the launch before are gone.
        FlowerStatics().all_flowers.push_back(record);
      }
      Play(1);
      days += WeatherStatics().petal7color == 1;
    }
    return days;
  };
  const int days = sevenColoursDays(7);
  // Half of 40 launches is 20, with a standard deviation of about 3.2. The bounds lie almost four
  // deviations out, so chance hardly ever breaks them.
  EXPECT_GT(days, 8);
  EXPECT_LT(days, 32);
  EXPECT_EQ(sevenColoursDays(6), 0);
}

/// A summer day of showers.
class ShowerDayTest : public WeatherTest {
 protected:
  ShowerDayTest() : WeatherTest(At(7, 10, 14)) {}
};

TEST_F(ShowerDayTest, AShowerComesWithinAHundredSecondsOfAnAfternoonStartAndClears) {
  Build(world, 66);
  Play(1);
  EXPECT_EQ(Today(), Weather::sun);
  EXPECT_FALSE(shower->rainning);
  // The shower comes at a random moment within 100 seconds, so the whole span is played.
  Play(100);
  ASSERT_TRUE(shower->rainning);
  EXPECT_EQ(Today(), Weather::rain);
  shower->ManualRain();
  EXPECT_EQ(shower->rainPeriod, 2 * Shower::kRainPeriod) << "a second call only lengthens it";
  // The doubled period and some seconds to spare for the sky to clear.
  Play(2 * Shower::kRainPeriod + 20);
  EXPECT_EQ(Today(), Weather::sun);
  Play(Shower::kFinishDelay);
  EXPECT_FALSE(shower->rainning);
  // The lengthening belongs to one shower: once it has finished, the period is back to a single
  // one for the next.
  EXPECT_EQ(shower->rainPeriod, Shower::kRainPeriod);
}

TEST_F(ShowerDayTest, AShowerDayOpenedInTheMorningHasNoShower) {
  clock.Set(At(7, 10, 10));
  Build(world, 66);
  // Twice the span within which an afternoon start would have brought the shower.
  Play(200);
  EXPECT_FALSE(shower->rainning);
  EXPECT_EQ(Today(), Weather::sun);
}

}  // namespace
}  // namespace knoll::test
