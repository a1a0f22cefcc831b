/*
 * Runs the garden's masters over saved flower and mushroom records and checks what they place,
 * grow, remove and write back. A test puts its records in the store, creates the masters, lets
 * frames pass and then compares the objects in the world with the live lists and with the stored
 * document. Ages come from the held clock, which frames do not move, so a test that needs time to
 * pass advances the clock, calls Trust and then runs frames for the periodic checks to notice.
 */
#include "garden/FlowerMaster.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiButton.h"
#include "garden/Champignon.h"
#include "garden/FlowerMasterState.h"
#include "garden/FlowerRules.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/GrowMushroom.h"
#include "garden/MushroomState.h"
#include "garden/ObjectsMaster.h"
#include "garden/PayChampignon.h"
#include "garden/SunFlower_Consume.h"
#include "garden/Sunflower.h"
#include "scenes/garden/Garden.h"
#include "sky/NightTeinte.h"
#include "sky/Papillon.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"
#include "sky/WildlifeState.h"

namespace knoll {
namespace {

using platform::Json;
using platform::SaveStore;

class FlowerMasterTest : public test::GardenFixture {
 protected:
  FlowerMasterTest() {
    // The objects that stand for the layers, and the flower templates, are in place before a test
    // adds the masters that put flowers on them.
    for (const char* layer : {"Hill", "WaterFall", "Rock", "Cliff"}) world.Create(layer);
    RegisterFlowerTemplates(world);
  }

  // Builds a record in its stored form, born hoursAgo before the clock's local now. LeftDay is
  // counted from that birthday, so a record may be given an age at which it is grown or nearly due
  // to leave.
  Json Flower(int kind, double hoursAgo, double leftDays, int layer = 1, int colour = 2) {
    return {{"Flower", kind},      {"Birthday", clock.LocalNow().AddHours(-hoursAgo).ToIso()},
            {"Scale", {1.2, 1.2}}, {"Pos", {0.5, -2, 0}},
            {"LayerValue", layer}, {"LeftDay", leftDays},
            {"Color", colour}};
  }
  // The masters take their flowers from the store as they start, so a test must put its records
  // there before this call.
  Object& Masters() {
    Object& object = world.Create("Garden");
    object.Add<FlowerMaster>();
    object.Add<SunFlower_Consume>();
    return object;
  }
  std::vector<Sunflower*> Flowers() { return world.FindAll<Sunflower>(); }
  Json Saved(const char* key) { return store.Get(key, SaveStore::kMainDocument); }
};

TEST_F(FlowerMasterTest, PlacesGoodRecordsAtTheirStageAndKeepsTheRestUntouched) {
  store.Put("all_flowers",
            Json::array({Flower(3, 2, 8), Flower(6, 30, 8, 1, 9), Flower(14, 30, 8), Flower(2, 30, 8, 7)}),
            SaveStore::kMainDocument);
  Masters();
  EXPECT_TRUE(FlowerStatics().finishPlanted);
  Seconds(3);
  EXPECT_TRUE(FlowerStatics().finishPlanted);
  // The kind and the layer out of range are not placed and stay in the list.
  ASSERT_EQ(Flowers().size(), 2u);
  EXPECT_EQ(FlowerStatics().all_flowers.size(), 4u);
  // Of the two flowers placed, the one born 30 hours ago is grown and the one born 2 hours ago is
  // still young, so the sum is 1. The grown one carries colour 9, which becomes 0.
  int grown = 0;
  for (Sunflower* flower : Flowers()) {
    grown += flower->growUp;
    // A colour that names none is mended in the record when the flower grows.
    if (flower->growUp) {
      EXPECT_EQ(flower->me->Color, 0);
    }
  }
  EXPECT_EQ(grown, 1);
}

TEST_F(FlowerMasterTest, AFlowerSownNowIsRecordedSavedAndGrowsIntoItsKind) {
  // Minute 25 lies in the third ten minutes of the hour, which gives kind 3, and day 12 leaves 2
  // when divided by five, which gives the colour. At takes no seconds, so they are added.
  clock.Set(At(2026, 6, 12, 14, 25).AddSeconds(2));
  Trust();
  Masters();
  Seconds(2);
  SunflowerStatics().sower->PlantS(0.5f, -2, 0, 1);
  Frames(2);
  const Json saved = Saved("all_flowers");
  ASSERT_EQ(saved.size(), 1u);
  EXPECT_EQ(saved[0]["Flower"], 3);
  EXPECT_EQ(saved[0]["Color"], 2);
  ASSERT_EQ(Flowers().size(), 1u);
  EXPECT_FALSE(Flowers()[0]->growUp);

  // Twelve hours on, the next check grows it into its kind.
  clock.Advance(12.5 * 3600);
  Trust();
  // The flower is already old enough by the clock; these seconds only give the periodic check time
  // to run.
  Seconds(20);
  ASSERT_EQ(Flowers().size(), 1u);
  EXPECT_TRUE(Flowers()[0]->growUp);
  EXPECT_EQ(Flowers()[0]->object().Name(), "flower3");
}

TEST_F(FlowerMasterTest, AFlowerLeavesWhenItsDaysRunOutAndTheListIsSavedOnce) {
  store.Put("all_flowers", Json::array({Flower(3, 20, 1.1), Flower(4, 20, 1.2), Flower(5, 20, 9)}),
            SaveStore::kMainDocument);
  Masters();
  Seconds(3);
  ASSERT_EQ(Flowers().size(), 3u);
  // The weather's lengthening reaches every flower six-fold and saves nothing by itself.
  WeatherStatics().LongerAllTreesLife.Raise(1);
  EXPECT_EQ(Saved("all_flowers")[2]["LeftDay"], 9);
  EXPECT_EQ(FlowerStatics().all_flowers[2]->LeftDay, 15);

  // The lengthening by 1 added 6 days, so the flowers now have 7.1, 7.2 and 15 days. Twenty hours
  // plus 6.5 days make an age of about 7.33 days, past the first two and short of the third.
  clock.Advance(6.5 * 24 * 3600);
  Trust();
  Seconds(40);
  EXPECT_EQ(Flowers().size(), 1u);
  EXPECT_EQ(FlowerStatics().all_flowers.size(), 1u);
  // The first leave saved the list while the second was still waiting to go.
  EXPECT_TRUE(SunflowerStatics().saveDelete);
  // The stored list may still hold the second flower, since its leave need not write again, so one
  // or two records are accepted. The live list must already be down to one.
  EXPECT_GE(Saved("all_flowers").size(), 1u);
  EXPECT_LE(Saved("all_flowers").size(), 2u);
}

TEST_F(FlowerMasterTest, AmongFlowersWithinReachOfAPressTheNearestIsChosen) {
  InputSystem input{world};
  Object& eye = world.Create("Main Camera");
  eye.SetLocalPosition({0, 0, -10});
  Camera& camera = eye.Add<Camera>();
  camera.size = 5;
  store.Put("all_flowers",
            Json::array({Flower(3, 20, 8), Flower(4, 20, 8), Flower(5, 20, 8), Flower(6, 20, 8)}),
            SaveStore::kMainDocument);
  Masters();
  Seconds(3);
  const std::vector<Sunflower*> flowers = Flowers();
  ASSERT_EQ(flowers.size(), 4u);
  // Three stand within reach of the press, at different distances; the fourth is out of reach.
  const glm::vec3 press{0.5f, -2, 0};
  // The nearest flower is second in the list, at 0.05 units, so neither the first nor the last one
  // found within reach would pass. The fourth, at 1 unit, must not be counted.
  const glm::vec3 offsets[] = {{0.2f, 0, 0}, {0.05f, 0, 0}, {-0.15f, 0, 0}, {1, 0, 0}};
  for (std::size_t i = 0; i < flowers.size(); ++i) flowers[i]->object().SetPosition(press + offsets[i]);
  SeedPanelStatics().longerLifeTime = true;
  ObjectStatics().beUsedObject = Objects::StarLight;
  // This test sets no screen size, so the point goes through the camera and the screen and not
  // through fixed pixel numbers.
  const glm::vec2 at = ScreenOf(world).ToDevice(camera.WorldToScreen(press));
  input.FingerDown(1, at);
  Frames(1);
  input.FingerUp(1, at);
  Frames(1);
  EXPECT_EQ(SunflowerStatics().currentClickFlower.get(), flowers[1]);
  // clicked counts the three flowers within reach, while big marks the chosen one alone.
  EXPECT_EQ(SunflowerStatics().clicked, 3);
  for (std::size_t i = 0; i < flowers.size(); ++i) EXPECT_EQ(flowers[i]->big, i == 1) << i;
}

TEST_F(FlowerMasterTest, GrownFlowersSendOutButterfliesOfTheirColourByDayNoMoreThanTenAndDarkenAtNight) {
  // A butterfly with just a sprite and its behaviour is enough here: the test looks at the number,
  // the colour and the layer.
  RegisterTemplate(world, "Animals/Papillon", [](World& w) -> Object& {
    Object& butterfly = w.Create("papillon");
    butterfly.Add<SpriteRenderer>();
    butterfly.Add<Papillon>();
    return butterfly;
  });
  TimeOnHillStatics().day = true;
  Json two = Json::array(), many = Json::array();
  // Two flowers on the hill, then forty in the river.
  for (int i = 0; i < 2; ++i) two.push_back(Flower(3, 20, 8, 1, 2));
  // Two in five of forty is 16 on average, well over the limit of ten.
  for (int i = 0; i < 40; ++i) many.push_back(Flower(3, 20, 8, 2, 4));
  store.Put("all_flowers", two, SaveStore::kMainDocument);
  Masters();
  Seconds(3);
  store.Put("all_flowers", many, SaveStore::kMainDocument);
  // The frame after the destruction lets the old masters go before new ones read the list that was
  // just put in the store.
  world.Destroy(*world.Find("Garden"));
  Frames(1);
  Masters();
  Seconds(3);
  const int flying = WildlifeStatics().count;
  EXPECT_EQ(flying, 10) << "forty flowers at two in five would send more, but none comes once ten fly";
  // Each carries its blossom's colour, on its flower's layer.
  for (Papillon* butterfly : world.FindAll<Papillon>()) {
    const SpriteRenderer& sprite = *butterfly->object().Get<SpriteRenderer>();
    // The layer tells the two groups apart: the hill's flowers were saved on layer 1 with colour
    // 2, the river's on layer 2 with colour 4.
    EXPECT_EQ(sprite.color, FlowerPalette[sprite.sortingLayer == 1 ? 2 : 4]);
  }

  // By night a flower sends none, and takes the land's moonlit colour.
  TimeOnHillStatics().day = false;
  // Flowers and butterflies are objects of their own and are removed one by one, so that the count
  // of 0 below speaks for the night's flowers and not for leftovers of the day.
  for (Sunflower* flower : Flowers()) world.Destroy(flower->object());
  for (Papillon* butterfly : world.FindAll<Papillon>()) world.Destroy(butterfly->object());
  world.Destroy(*world.Find("Garden"));
  Frames(1);
  store.Put("all_flowers", two, SaveStore::kMainDocument);
  Masters();
  Seconds(3);
  EXPECT_EQ(WildlifeStatics().count, 0);
  ASSERT_EQ(Flowers().size(), 2u);
  for (Sunflower* flower : Flowers()) {
    ASSERT_NE(flower->object().Get<NightTeinte>(), nullptr);
    EXPECT_EQ(flower->object().Get<SpriteRenderer>()->color, kMoonlitLand);
  }
}

class CloudFlowerTest : public FlowerMasterTest, public ::testing::WithParamInterface<Weather> {};

TEST_P(CloudFlowerTest, AFlowerHighOnTheHillShowsOnlyOnACloudyDayAndThenStandsInTheSky) {
  // The sky object must exist before the masters place the flowers, since the high flower becomes
  // its child.
  Object& sky = world.Create("Skytree");
  WeatherStatics().today_weather = GetParam();
  Json high = Flower(3, 20, 8);
  // The first flower is raised to 5.5 and the second stays at -2 as a comparison that shows in
  // either weather. Cloud therefore gives two flowers with one in the sky, and sun gives one with
  // none there.
  high["Pos"] = {0.5, 5.5, 0};
  store.Put("all_flowers", Json::array({high, Flower(4, 20, 8)}), SaveStore::kMainDocument);
  Masters();
  Seconds(3);
  const std::vector<Sunflower*> shown = Flowers();
  const bool cloudy = GetParam() == Weather::cloud;
  EXPECT_EQ(shown.size(), cloudy ? 2u : 1u);
  const auto inSky = std::count_if(shown.begin(), shown.end(),
                                   [&](Sunflower* flower) { return flower->object().Parent() == &sky; });
  EXPECT_EQ(inSky, cloudy ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Weathers, CloudFlowerTest, ::testing::Values(Weather::sun, Weather::cloud));

class MushroomTest : public FlowerMasterTest {
 protected:
  // Makes a sowing area two units wide and high around (-3, -4). Taken three in a row, the four
  // points form two triangles that together cover the square between leftdown and rightup.
  GrowMushroom& Patch() {
    Object& area = world.Create("GrowMushroom");
    area.SetPosition({-3, -4, 0});
    area.Add<SpriteRenderer>().sortingLayer = 1;
    auto& grow = area.Add<GrowMushroom>();
    grow.triAreaPoints = {{-1, -1}, {-1, 1}, {1, -1}, {1, 1}};
    grow.leftdown = {-1, -1};
    grow.rightup = {1, 1};
    return grow;
  }
  std::vector<Champignon*> Mushrooms() { return world.FindAll<Champignon>(); }
};

TEST_F(MushroomTest, APatchIsRecordedAtOnceAndNeverPassesSixty) {
  Masters();
  GrowMushroom& grow = Patch();
  Seconds(3);
  EXPECT_EQ(grow.SowCpn(), 25);
  // Saved before any of them is placed, so a patch sown just before the game ends is kept.
  EXPECT_EQ(Saved("all_champigons").size(), 25u);
  Seconds(6);
  EXPECT_EQ(Mushrooms().size(), 25u);
  for (const auto& record : FlowerStatics().all_champigons) EXPECT_EQ(record->Index, 4);
  // The second sowing brings the list to 50, so the third has room for 10 more and returns 10
  // instead of 25.
  grow.SowCpn();
  EXPECT_EQ(grow.SowCpn(), 10);
  EXPECT_EQ(FlowerStatics().all_champigons.size(), 60u);
}

TEST_F(MushroomTest, MushroomsWaitForRainAreBornOnceAndLeaveTwoAndAHalfDaysLater) {
  Masters();
  GrowMushroom& grow = Patch();
  Seconds(3);
  // A smaller max makes one sowing give three mushrooms instead of 25.
  grow.max = 3;
  grow.SowCpn();
  Seconds(6);
  ASSERT_EQ(Mushrooms().size(), 3u);
  // Half a minute without rain must leave the birthdays unset, however many checks run in that
  // time.
  Seconds(30);
  for (Champignon* mushroom : Mushrooms()) EXPECT_TRUE(mushroom->me->Birthday.IsZero());

  WeatherStatics().today_weather = Weather::rain;
  Seconds(15);
  // The clock stands still while frames run, so the birthday can be compared for exact equality.
  for (Champignon* mushroom : Mushrooms()) EXPECT_EQ(mushroom->me->Birthday, clock.LocalNow());
  // An unset date is written with the year 0001, so another beginning shows that the birth was
  // saved too and not just kept in memory.
  EXPECT_FALSE(Json(Saved("all_champigons")[0]["Birthday"]).get<std::string>().starts_with("0001"));

  clock.Advance(2 * 3600);
  Trust();
  Seconds(10);
  for (Champignon* mushroom : Mushrooms()) EXPECT_TRUE(mushroom->growUp);

  // With the two hours from before, the mushrooms are now 62 hours old, past the 60 hours of two
  // and a half days.
  clock.Advance(2.5 * 24 * 3600);
  Trust();
  Seconds(30);
  EXPECT_TRUE(Mushrooms().empty());
  EXPECT_TRUE(FlowerStatics().all_champigons.empty());
  WeatherStatics().today_weather = Weather::sun;
}

TEST_F(MushroomTest, HeartsPayOnlyForAPatchThatWasSown) {
  Object& garden = Masters();
  garden.Add<ObjectsMaster>();
  Object& window = world.Create("window");
  Object& button = world.Create("sow-hearts", &window);
  button.Add<UiButton>();
  window.Add<PayChampignon>().b_sow_byHeaart = &button;
  Seconds(3);
  ObjectStatics().all_my_objects[Objects::FruitHeart] = 12;
  // No sowing area on this hill: nothing is sown, and nothing is paid.
  button.Get<UiButton>()->onClick.Raise();
  Seconds(1);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::FruitHeart), 12);
  Patch();
  Frames(2);
  button.Get<UiButton>()->onClick.Raise();
  Seconds(1);
  // The same press now finds an area and costs 5 hearts, 12 down to 7.
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::FruitHeart), 7);
  EXPECT_FALSE(FlowerStatics().all_champigons.empty());
}

}  // namespace
}  // namespace knoll
