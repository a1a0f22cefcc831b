/*
 * Runs the hill's sky through sunrise, sunset, missed hours and restarts, with a clock that can be
 * set and that moves on with the run. TimeOnHill evaluates the hour from time to time, keeps the
 * day flag in shared state and raises SunRise or SunSet only when the change falls in its own
 * hour; veils, stars, glow, tinted land and clouds follow these events or the flag. Each derived
 * fixture picks the moment at which the run begins. The season has to be set before Build, because
 * it decides the hours of sunrise and sunset.
 */
#include <gtest/gtest.h>

#include "../shell/HillFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/DayPhase.h"
#include "sky/FireCloud.h"
#include "sky/NightTeinte.h"
#include "sky/TimeOnHill.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"

namespace knoll::test {
namespace {

using platform::DateTime;

DateTime At(int month, int day, int hour, int minute = 0) {
  return *DateTime::Make(2026, month, day, hour, minute);
}

TEST(DayPhase, TheFirstMatchingRuleWins) {
  struct Case {
    int hour;
    bool day;
    DayPhase phase;
  };
  // Summer: the sun rises at six and sets at eight.
  for (const Case& c :
       {Case{5, false, DayPhase::night}, Case{6, false, DayPhase::sunrise}, Case{6, true, DayPhase::day},
        Case{19, false, DayPhase::day}, Case{20, true, DayPhase::sunset}, Case{20, false, DayPhase::night},
        Case{23, true, DayPhase::night}})
    EXPECT_EQ(PhaseAt(c.hour, 6, 20, c.day), c.phase) << c.hour << (c.day ? " by day" : " by night");
  EXPECT_EQ(HourOf(kSunriseHours, Season::winter), 8);
  EXPECT_EQ(HourOf(kSunsetHours, Season::summer), 20);
}

/// A hill sky of two veils, the stars, the glow and one tinted piece of land, in the season given.
class DayAndNight : public HillFixture {
 protected:
  explicit DayAndNight(DateTime now = At(6, 15, 12)) : HillFixture(now) {
    EntreStatics().my_season = Season::summer;
    // The subscriptions are members, like the counters they raise, so they last as long as the
    // test that reads the counts.
    risen = TimeOnHillStatics().SunRise.Subscribe([this] { ++sunrises; });
    set = TimeOnHillStatics().SunSet.Subscribe([this] { ++sunsets; });
  }

  Object& Layer(World& run, const char* name) {
    Object& layer = run.Create(name);
    layer.Add<SpriteRenderer>();
    layer.Add<SpriteAutoFade>().fadeSpeed = 0.5f;  // 2.4 s a fade
    // Layers begin hidden, so one that is seen later was shown by the sky itself.
    layer.SetActive(false);
    return layer;
  }

  /// Builds the sky in the run, as the hill scene does.
  void Build(World& run) {
    // Everything is created in one batch, so the tint's colour and the sky's layers are filled in
    // before the components wake and look at them.
    World::Batch batch(run);
    veil1 = &Layer(run, "night1");
    veil2 = &Layer(run, "night2");
    stars = &Layer(run, "stars");
    glow = &Layer(run, "glow");
    Object& hill = run.Create("hill");
    hill.Add<SpriteRenderer>().color = kOwn;
    tint = &hill.Add<NightTeinte>();
    tint->color = kNight;
    auto& time = run.Create("sky").Add<TimeOnHill>();
    time.nights = {veil1, veil2};
    time.star = stars;
    time.sunrise_set = glow;
  }

  // Gives a default colour until the tint has its sprite, so a look taken too early compares
  // wrongly instead of reading through null.
  Color HillColor() const { return tint->sprite ? tint->sprite->color : Color{}; }

  static constexpr Color kOwn{1, 1, 1, 1};
  static constexpr Color kNight{0.4f, 0.5f, 0.7f, 1};
  int sunrises = 0, sunsets = 0;
  Subscription risen, set;
  Ref<Object> veil1, veil2, stars, glow;
  Ref<NightTeinte> tint;
};

class SummerMorning : public DayAndNight {
 protected:
  // Ten minutes into summer's sunrise hour, which begins at six.
  SummerMorning() : DayAndNight(At(6, 15, 6, 10)) {}
};

TEST_F(SummerMorning, TheSunrisePlaysOnceAndARestartShowsPlainDay) {
  Build(world);
  Run(0.5);
  EXPECT_TRUE(TimeOnHillStatics().day);
  EXPECT_TRUE(TimeOnHillStatics().sunRiseOrSeting);
  EXPECT_EQ(sunrises, 1);
  EXPECT_TRUE(veil1->ActiveSelf()) << "the night shows at once, then fades";
  EXPECT_FALSE(veil2->ActiveSelf()) << "the second veil goes at once";
  EXPECT_TRUE(SameColor(HillColor(), kNight)) << "a tint that starts in a sunrise snaps to night first";
  // A minute covers the veil's 2.4 s fade, the glow's 22 s delay and the next evaluation, which
  // finds the day flag up and settles on plain day.
  Run(60);
  EXPECT_FALSE(veil1->ActiveSelf()) << "faded off";
  EXPECT_FALSE(stars->ActiveSelf());
  EXPECT_TRUE(glow->ActiveSelf()) << "the glow comes 22 s after the sunrise";
  EXPECT_FALSE(TimeOnHillStatics().sunRiseOrSeting) << "the next evaluation is plain day";
  EXPECT_EQ(sunrises, 1);
  // The fallback of 1 differs from the expected 0, so a key that was not written would fail here.
  EXPECT_EQ(prefs.GetInt("today_timeOnHill_day", 1), 0);

  // A second world stands for starting the game again. The preferences and the clock, now about
  // 6:11, carry over, while the season and the subscription are set up anew.
  World restart;
  Connect();
  EntreStatics().my_season = Season::summer;
  int again = 0;
  Subscription heard = TimeOnHillStatics().SunRise.Subscribe([&] { ++again; });
  // Points the fixture's references at the new world's objects, so the checks below look at the
  // restarted sky.
  Build(restart);
  RunIn(restart, 0.5);
  EXPECT_TRUE(TimeOnHillStatics().day);
  EXPECT_EQ(again, 0) << "within the sunrise hour a restart is plain day";
  EXPECT_FALSE(veil1->ActiveSelf());
}

TEST_F(SummerMorning, ATintFadesBackUpAfterTheSunrise) {
  Build(world);
  Run(NightTeinte::kSunriseWait - 1);
  EXPECT_TRUE(SameColor(HillColor(), kNight)) << "it waits 17 s";
  // One second ends the 17 s wait; the fade then takes 2000 times 0.02 s, which is 40 s, and half
  // a second is left over.
  Run(1 + 40.5);
  EXPECT_GE(HillColor().b, kOwn.b) << "2000 steps of 0.02 s bring the own colour back";
  EXPECT_FALSE(tint->fadeout);
}

class WinterEvening : public DayAndNight {
 protected:
  // Replaces the summer set by the base fixture, under which 18:10 would still be day.
  WinterEvening() : DayAndNight(At(12, 10, 18, 10)) { EntreStatics().my_season = Season::winter; }
};

TEST_F(WinterEvening, AFirstStartAfterSunsetIsNightAtOnce) {
  Build(world);
  Run(0.5);
  EXPECT_FALSE(TimeOnHillStatics().day);
  EXPECT_EQ(sunsets, 0);
  EXPECT_TRUE(veil1->ActiveSelf());
  EXPECT_TRUE(veil2->ActiveSelf());
  EXPECT_TRUE(stars->ActiveSelf());
  EXPECT_FALSE(glow->ActiveSelf()) << "no glow without a sunset";
  EXPECT_TRUE(SameColor(HillColor(), kNight));
  EXPECT_EQ(veil1->Get<SpriteRenderer>()->color.a, 1) << "shown at once, not fading in";
}

class SummerDusk : public DayAndNight {
 protected:
  // One minute before summer's sunset at eight: the first evaluation sees day and the next one
  // falls into the sunset hour.
  SummerDusk() : DayAndNight(At(6, 15, 19, 59)) {}
};

TEST_F(SummerDusk, TheSunsetFadesTheNightInAndTheStarsLater) {
  Build(world);
  Run(0.5);
  ASSERT_TRUE(TimeOnHillStatics().day);
  Run(TimeOnHill::kCheckSeconds);
  EXPECT_EQ(sunsets, 1);
  EXPECT_FALSE(TimeOnHillStatics().day);
  EXPECT_TRUE(veil1->ActiveSelf());
  EXPECT_LT(veil1->Get<SpriteRenderer>()->color.a, 1) << "fading in";
  EXPECT_TRUE(glow->ActiveSelf()) << "the glow shows at once";
  EXPECT_FALSE(stars->ActiveSelf());
  Run(20.5);
  EXPECT_TRUE(stars->ActiveSelf()) << "20 s after the sunset";
  EXPECT_TRUE(tint->fi) << "the land fades 15 s after the sunset";
  // By now 65 s have passed since the sunset, more than the 15 s wait and the 40 s fade together.
  // The colour may stop a step short, hence the tolerance of 0.02.
  Run(45);
  EXPECT_FALSE(tint->fi);
  EXPECT_LE(HillColor().r, kNight.r + 0.02f);
  EXPECT_EQ(sunsets, 1);
}

TEST_F(SummerDusk, MissedHoursTurnDayAndNightWithoutAnEventBothWays) {
  Build(world);
  Run(0.5);
  Statics<BlackModeState>().blackMode = true;
  // The sunset hour goes by while rest mode holds the evaluation. When it resumes at 21:30 the day
  // is corrected straight to night, since the hour of the event is over.
  clock.Set(At(6, 15, 21, 30));
  Run(TimeOnHill::kCheckSeconds);
  EXPECT_TRUE(TimeOnHillStatics().day) << "rest mode holds the evaluation";
  Statics<BlackModeState>().blackMode = false;
  Run(TimeOnHill::kCheckSeconds);
  EXPECT_FALSE(TimeOnHillStatics().day);
  EXPECT_EQ(sunsets, 0);
  EXPECT_TRUE(stars->ActiveSelf());
  EXPECT_TRUE(SameColor(HillColor(), kNight)) << "the tint follows without a sunset";

  // Eight is past the sunrise hour of six, so this is the same correction the other way round.
  clock.Set(At(6, 16, 8, 0));
  Run(TimeOnHill::kCheckSeconds);
  EXPECT_TRUE(TimeOnHillStatics().day);
  EXPECT_EQ(sunrises, 0);
  EXPECT_TRUE(SameColor(HillColor(), kOwn)) << "the tint follows without a sunrise";
  Run(35);
  EXPECT_FALSE(veil1->ActiveSelf()) << "a day without its sunrise takes the night off";
  EXPECT_FALSE(veil2->ActiveSelf());
  EXPECT_FALSE(stars->ActiveSelf());
}

TEST_F(SummerDusk, CloudsGoingAwayStopATintThatHasAFade) {
  Build(world);
  Object& cloud = world.Create("cloud");
  cloud.Add<SpriteRenderer>();
  cloud.Add<SpriteAutoFade>();
  auto& faded = cloud.Add<NightTeinte>();
  Run(TimeOnHill::kCheckSeconds + 0.5);
  // Stops both tints part of the way through their fades, where a halt can be told from an
  // arrival.
  Run(NightTeinte::kSunsetWait + 5);
  ASSERT_TRUE(faded.fi && tint->fi);
  const Color partial = faded.sprite->color;
  // The cloud and the hill carry the same tint; the cloud's SpriteAutoFade is what makes it stop
  // here, and the hill's tint, without one, goes on.
  WeatherStatics().CloudsGoAway.Raise();
  Run(5);
  EXPECT_FALSE(faded.fi);
  EXPECT_EQ(faded.sprite->color, partial) << "stopped where it stood";
  EXPECT_TRUE(tint->fi) << "without a fade the tint goes on";
}

TEST_F(SummerDusk, ATintHiddenInTheMiddleOfItsFadeCanFadeAgain) {
  Build(world);
  Run(TimeOnHill::kCheckSeconds + NightTeinte::kSunsetWait + 1);
  ASSERT_TRUE(tint->fi);
  tint->object().SetActive(false);
  EXPECT_FALSE(tint->fi) << "the fade's flag goes with its routine";
  tint->object().SetActive(true);
  // Called directly, because the sky raises its event once for this sunset. The flag goes up with
  // the call, before the wait is over, so it covers the wait as well as the fade.
  tint->SunSet();
  EXPECT_TRUE(tint->fi);
}

TEST_F(SummerDusk, AFireCloudSpendsItsStepsEvenWhenItHasArrived) {
  Object& cloud = world.Create("cloud");
  cloud.Add<SpriteRenderer>();
  auto& fire = cloud.Add<FireCloud>();
  // White is the colour the sprite has already, so the first fade has no way to go and only its
  // duration can be seen.
  fire.fireColor_sunset = Color::White();
  fire.nightColor = {0.2f, 0.2f, 0.4f, 1};
  Build(world);
  Run(TimeOnHill::kCheckSeconds + 0.5);
  ASSERT_TRUE(fire.fi);
  // 2.5 s of waiting, 399 steps of 0.02 s that go nowhere, then 10 s of pause.
  Run(FireCloud::kSunsetWait + 8 + FireCloud::kSunsetPause - 1.5);
  EXPECT_EQ(fire.sprite->color, Color::White());
  Run(10);
  EXPECT_NEAR(fire.sprite->color.r, 0.2f, 0.01f);
  EXPECT_FALSE(fire.fi);
}

}  // namespace
}  // namespace knoll::test
