/*
 * Checks what falls from the sky: how many drops a pool makes, how petals look, and how rain, snow
 * and petals move, land and are let go again. The arithmetic is tested on plain functions. The
 * rest runs a pool in a world, where the season and the day's weather choose the kind of drop,
 * CloudsGoAway ends a release and StartRain begins the next. A pool's fields have to be set before
 * the first frame, which builds from them. Tests that need a drop at a known place set its
 * position and its rainTime by hand.
 */
#include <algorithm>

#include <gtest/gtest.h>

#include "../shell/HillFixture.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/AccelerationDetect.h"
#include "sky/MakeRainDrop.h"
#include "sky/Petal.h"
#include "sky/Raindrop.h"
#include "sky/SnowCover.h"
#include "sky/SnowDrop.h"
#include "sky/SunnyMagicState.h"
#include "sky/WeatherMasterState.h"

namespace knoll::test {
namespace {

TEST(DropPools, TheSettingDecidesHowManyDropsAPoolKeeps) {
  // The seed is fixed, so the draws below are the same on each run.
  platform::Random random(3);
  struct Case {
    float setting;
    bool basic, randomAmount;
    std::optional<int> size;
  };
  // Setting -1 gives no pool even to a basic one, and 0 gives one only to basic pools, of 50. At 1
  // the others get 50 too, and at 2 without a random amount the pool's own 150 counts.
  for (const Case& c : {Case{-1, true, true, std::nullopt}, Case{0, false, true, std::nullopt},
                        Case{0, true, true, 50}, Case{1, false, true, 50}, Case{2, false, false, 150}})
    EXPECT_EQ(PoolSize(c.setting, c.basic, c.randomAmount, 150, false, false, random), c.size) << c.setting;

  // A random amount at the highest setting: around 120 in summer, around the pool's own otherwise, never
  // beyond 50..150, and twenty fewer on a petal day.
  auto range = [&](int maxDrops, bool summer, bool petals) {
    int low = 1000, high = 0;
    // Two thousand draws from about a hundred values or fewer are enough to meet both ends of the
    // range, so the exact limits can be compared.
    for (int i = 0; i < 2000; ++i) {
      const int size = *PoolSize(2, false, true, maxDrops, summer, petals, random);
      low = std::min(low, size);
      high = std::max(high, size);
    }
    return std::pair(low, high);
  };
  EXPECT_EQ(range(150, true, false), std::pair(70, 150));
  // The cap comes before the petal day's reduction: summer draws from 120 less 50 to 120 plus 50,
  // held to 70..150, and twenty fewer gives 50..130. Subtracting first would let the top stay at
  // 150.
  EXPECT_EQ(range(150, true, true), std::pair(50, 130));
  EXPECT_EQ(range(150, false, false), std::pair(100, 150));

  // One stride for each 50 drops, but at least 1 and at most 4, so 20 drops still move on and 400
  // do not skip by 8.
  EXPECT_EQ(ReleaseStride(50), 1);
  EXPECT_EQ(ReleaseStride(100), 2);
  EXPECT_EQ(ReleaseStride(150), 3);
  EXPECT_EQ(ReleaseStride(400), 4);
  EXPECT_EQ(ReleaseStride(20), 1);
}

TEST(Petals, ALooksByItsSeasonItsDrawAndTheRunsCount) {
  const Color white{1, 1, 1, 1}, pink{1, 0, 1, 1};
  // The count is passed by reference and carried from petal to petal. It starts at -50, which is
  // why the first fifty counted petals stay plain.
  int count = -50;
  // Autumn leaves and red-and-blue petals do not count.
  EXPECT_EQ(LookOf(Season::autume, 1, 0, count, white, pink).picture, PetalLook::Picture::leaf);
  EXPECT_EQ(LookOf(Season::spring, 2, 7, count, white, pink).color, (Color{0.64f, 0.65f, 0.93f, 1}));
  EXPECT_EQ(count, -50);

  // With seven colours on, the 51st to 84th petals of the run are tinted, five of each colour after four
  // of the first.
  std::vector<int> rainbow;
  // The empty first entry lets a petal's number serve as its index.
  std::vector<std::optional<Color>> colours{std::nullopt};
  for (int petal = 1; petal <= 90; ++petal) {
    // A draw of 5 leaves a plain petal without a colour, so a tint in this loop comes from the
    // rainbow alone.
    const PetalLook look = LookOf(Season::spring, 1, 5, count, white, pink);
    if (look.rainbow) rainbow.push_back(petal);
    colours.push_back(look.color);
  }
  EXPECT_EQ(colours[51], kRainbowPetals[0]);
  EXPECT_EQ(colours[54], kRainbowPetals[0]);
  EXPECT_EQ(colours[55], kRainbowPetals[1]);
  EXPECT_EQ(colours[84], kRainbowPetals[6]);
  // Four of the first colour and five of each of the other six make 34: petals 51 to 54, then 55
  // to 59 and so on up to 80 to 84.
  ASSERT_EQ(rainbow.size(), 34u);
  EXPECT_EQ(rainbow.front(), 51);
  EXPECT_EQ(rainbow.back(), 84);
  // Plain petals are white, pink or the template's own by the draw.
  EXPECT_EQ(LookOf(Season::spring, 0, 1, count, white, pink).color, white);
  EXPECT_EQ(LookOf(Season::spring, 0, 8, count, white, pink).color, pink);
  EXPECT_FALSE(LookOf(Season::spring, 0, 5, count, white, pink).color);
}

TEST(Petals, SlowGesturesBlowWeaker) {
  EXPECT_FLOAT_EQ(BlowSpeed(0.5f, 0.5f), 7.5f);
  // At 4.9 s the gesture is just short of the five seconds at which it stops counting as one, so
  // this is about the weakest blow there is.
  EXPECT_NEAR(BlowSpeed(4.9f, 0), 1.08f, 1e-5);
  EXPECT_LT(BlowSpeed(4.9f, 0.3f), 1.5f) << "too weak to rise: it only coasts";
}

/// A spring hill with one pool whose drops come down at height 0.
class FallingTest : public HillFixture {
 protected:
  FallingTest() : HillFixture(*platform::DateTime::Make(2026, 4, 10, 12)) {
    // Turns an error reported by the world into a failure of the running test, which could
    // otherwise pass with a broken component.
    world.onError = [](const std::string& error) { ADD_FAILURE() << error; };
    EntreStatics().my_season = Season::spring;
    // The highest setting keeps each pool at its own size.
    prefs.SetFloat(kRainLimitKey, 2);
  }

  template <class T>
  static MakeRainDrop::Template Making(const char* name) {
    // The explicit reference type matters, as the lambda would otherwise return the object by
    // value. The name is kept as a bare pointer, so it has to outlive the pool; the literals
    // passed below do.
    return [name](World& run) -> Object& {
      Object& drop = run.Create(name);
      drop.Add<SpriteRenderer>();
      drop.Add<SpriteAutoFade>().fadeSpeed = 5;
      drop.Add<T>();
      return drop;
    };
  }

  MakeRainDrop& Pool(int drops = 20) {
    Object& object = world.Create("pool");
    object.SetPosition({0, 10, 0});
    auto& made = object.Add<MakeRainDrop>();
    made.maxDrops = drops;
    made.raindrop = Making<Raindrop>("raindrop");
    made.snowdrop = Making<SnowDrop>("snowflake");
    made.petal = Making<Petal>("petal");
    // With both limits equal each drop has the same ground, which lets the tests name the height
    // at which it must stop.
    made.landLow = made.landHigh = 0;
    // Remembers the latest pool only; a second call replaces the one before, whose object stays in
    // the world.
    pool = &made;
    return made;
  }

  template <class T>
  int Count() {
    return static_cast<int>(world.FindAll<T>().size());
  }

  Ref<MakeRainDrop> pool;
};

TEST_F(FallingTest, AnUnsetOrLowSettingGivesFiftyDropsAndTheLowestNone) {
  // Takes away the fixture's setting of 2. Unset then acts like the low setting: 50 drops, though
  // the pool could hold 150.
  prefs.DeleteKey(kRainLimitKey);
  Pool(150);
  Run(1.5);
  EXPECT_EQ(Count<Raindrop>(), 50);

  prefs.SetFloat(kRainLimitKey, -1);
  MakeRainDrop& off = Pool(150);
  Run(1);
  EXPECT_FALSE(off.object().ActiveSelf());
}

TEST_F(FallingTest, RaindropsFallToTheirGroundAndWaitThereToBeLetGoAgain) {
  Pool();
  Run(1);
  ASSERT_EQ(Count<Raindrop>(), 20);
  // Guards the loop below: if the drops only waited, its height check would pass without anything
  // having been tested.
  bool fell = false;
  for (int step = 0; step < 400; ++step) {
    Run(1.0 / 60);
    for (Raindrop* drop : world.FindAll<Raindrop>()) {
      // The half unit allows for the last step of a fast drop, which may carry it a little below
      // the ground at 0.
      EXPECT_GT(drop->object().Position().y, -0.5f) << "no drop falls through its ground";
      fell = fell || drop->rainTime;
    }
  }
  EXPECT_TRUE(fell);

  // When the clouds go, every drop falls once more and the release ends.
  WeatherStatics().CloudsGoAway.Raise();
  // The release ends first, then the drops still in the air get three more seconds to land, so the
  // two are checked one after the other.
  Run(5);
  EXPECT_FALSE(pool->rainCoro);
  Run(3);
  for (Raindrop* drop : world.FindAll<Raindrop>()) EXPECT_FALSE(drop->rainTime);
}

TEST_F(FallingTest, AShowerOnADayOfAnotherKindBuildsThePoolAnewForThatKind) {
  Pool();
  Run(1);
  ASSERT_EQ(pool->BuiltKind(), DropKind::rain);
  WeatherStatics().CloudsGoAway.Raise();
  Run(8);
  // The old release must be over before the next shower, or the new kind would meet drops that are
  // still falling.
  ASSERT_FALSE(pool->rainCoro);

  // A red-and-blue petal rain comes with the next shower.
  WeatherStatics().petalday = true;
  ShowerStatics().StartRain.Raise();
  Run(2);
  EXPECT_EQ(pool->BuiltKind(), DropKind::petal);
  // The old drops are gone, not merely hidden, and the new ones fill the pool to the same size.
  EXPECT_EQ(Count<Raindrop>(), 0);
  EXPECT_EQ(Count<Petal>(), 20);
  EXPECT_EQ(pool->petals_script.size(), 20u);
  EXPECT_TRUE(pool->rainCoro) << "the petals fall";

  // A shower of the same kind starts the same drops again.
  WeatherStatics().CloudsGoAway.Raise();
  Run(25);
  ASSERT_FALSE(pool->rainCoro);
  ShowerStatics().StartRain.Raise();
  EXPECT_TRUE(pool->rainCoro);
  // Still 20, not 40: a shower of the kind already built uses the drops that are there.
  EXPECT_EQ(Count<Petal>(), 20);
}

TEST_F(FallingTest, TheTiltSteersSnowAndATiltOneWayAndBackBlowsPetalsUp) {
  EntreStatics().my_season = Season::winter;
  Pool(2);
  Run(5);
  ASSERT_EQ(pool->BuiltKind(), DropKind::snow);
  SnowDrop* flake = world.FindAll<SnowDrop>().front();
  // Put at height 8 and let go by hand, so the flake has a clear second of falling whatever its
  // turn in the release was.
  flake->object().SetPosition({0, 8, 0});
  flake->rainTime = true;
  input.SetTilt({1, 0});
  const glm::vec3 before = flake->object().Position();
  Run(1);
  const glm::vec3 moved = flake->object().Position() - before;
  EXPECT_GT(moved.x, 0);
  // Full tilt makes the sideways and downward speeds equal, so the two distances agree apart from
  // rounding.
  EXPECT_NEAR(moved.x, -moved.y, 1e-4) << "down and to the right at 45 degrees";

  // A petal day: the gesture blows a falling petal up.
  input.SetTilt({0, 0});
  WeatherStatics().petalday = true;
  EntreStatics().my_season = Season::spring;
  Object& watcher = world.Create("tilt");
  watcher.Add<AccelerationDetect>();
  // No duration is negative, so -1 means that no gesture has been heard.
  float blown = -1;
  Subscription heard =
      Statics<AccelerationDetectState>().PetalJump.Subscribe([&](float duration) { blown = duration; });
  // The weather and season were changed first, so this second pool builds petals, while the flakes
  // of the first are not found by the search for Petal.
  Pool(2);
  Run(3);
  Petal* petal = world.FindAll<Petal>().front();
  petal->rainTime = true;
  const float y = petal->object().Position().y;
  // The gesture is a tilt one way followed by the other. Its duration is the time between them,
  // here half a second, give or take a few frames.
  input.SetTilt({0, 1});
  Run(0.5);
  input.SetTilt({0, -1});
  Run(1.0 / 60);
  EXPECT_NEAR(blown, 0.5f, 0.05f);
  EXPECT_TRUE(petal->blowing);
  Run(0.5);
  EXPECT_GT(petal->object().Position().y, y) << "blown up, not down";

  // A gesture of five seconds or more is none.
  blown = -1;
  // Six idle seconds let the last gesture lapse, so what follows starts afresh. The tilt back
  // comes more than 5.5 s after the tilt forth and must stay unheard.
  Run(6);
  input.SetTilt({0, 1});
  Run(1.0 / 60);
  input.SetTilt({0, 0});
  Run(5.5);
  input.SetTilt({0, -1});
  Run(0.1);
  EXPECT_EQ(blown, -1);
}

TEST_F(FallingTest, APetalPastTheRightEdgeStepsBackAndOnePastTheLeftComesRoundAgain) {
  WeatherStatics().petalday = true;
  Pool(1);
  Run(2);
  Petal* petal = world.FindAll<Petal>().front();
  // Ground far below keeps the petal from landing, so only the side edges can move it.
  petal->landLow = petal->landHigh = -100;
  petal->rainTime = true;
  petal->object().SetPosition({6.8f, 5, 0});
  // One short step is enough: from 6.8 the petal is set back to less than 6, and from -5.6 it
  // reappears beyond 6 on the other side.
  Run(0.02);
  EXPECT_LT(petal->object().Position().x, 6);
  petal->object().SetPosition({-5.6f, 5, 0});
  Run(0.02);
  EXPECT_GT(petal->object().Position().x, 6);
}

TEST_F(FallingTest, SnowLiesOnlyWhenTheDayHasCoverAtItsFirstSecondAndMeltsOnce) {
  Object& hill = world.Create("hill");
  hill.Add<SpriteRenderer>().sortingOrder = 4;
  Object& snow = world.Create("snow", &hill);
  snow.Add<SpriteRenderer>();
  auto& cover = snow.Add<SnowCover>();
  WeatherStatics().snowCover = true;
  // The cover looks at the day's weather one second after its start, so 1.1 s is just past that
  // look.
  Run(1.1);
  ASSERT_TRUE(cover.sprite && cover.sprite->IsEnabled());
  // One above the parent's 4, so the snow is drawn directly over its hill.
  EXPECT_EQ(cover.sprite->sortingOrder, 5);

  WeatherStatics().snowCover = false;
  Object& third = world.Create("snow3", &hill);
  third.Add<SpriteRenderer>();
  auto& uncovered = third.Add<SnowCover>();
  Run(1.1);
  EXPECT_FALSE(uncovered.sprite->IsEnabled());
  WeatherStatics().snowCover = true;
  Run(2);
  EXPECT_FALSE(uncovered.sprite->IsEnabled()) << "a later change that day does not show it";

  Statics<SunnyMagicState>().FangQing.Raise();
  // The melting waits first. One second later the fade has begun but the sprite is still enabled;
  // it is switched off only at the end, together with the flag.
  Run(SnowCover::kMeltWait + 1);
  EXPECT_TRUE(cover.fadeout);
  EXPECT_LT(cover.sprite->color.a, 1);
  Run(25);
  EXPECT_FALSE(cover.sprite->IsEnabled());
  EXPECT_FALSE(cover.fadeout);
}

}  // namespace
}  // namespace knoll::test
