#include "garden/FlowerMaster.h"

#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/Champignon.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/GrowMushroom.h"
#include "garden/MushroomState.h"
#include "garden/SunFlower_Consume.h"
#include "garden/Sunflower.h"
#include "scenes/garden/Garden.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

using platform::Json;
using platform::SaveStore;

class FlowerMasterTest : public test::GardenFixture {
 protected:
  FlowerMasterTest() {
    for (const char* layer : {"Hill", "WaterFall", "Rock", "Cliff"}) world.Create(layer);
    RegisterFlowerTemplates(world);
  }

  Json Flower(int kind, double hoursAgo, double leftDays, int layer = 1, int colour = 2) {
    return {{"Flower", kind},      {"Birthday", clock.LocalNow().AddHours(-hoursAgo).ToIso()},
            {"Scale", {1.2, 1.2}}, {"Pos", {0.5, -2, 0}},
            {"LayerValue", layer}, {"LeftDay", leftDays},
            {"Color", colour}};
  }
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

  clock.Advance(6.5 * 24 * 3600);
  Trust();
  Seconds(40);
  EXPECT_EQ(Flowers().size(), 1u);
  EXPECT_EQ(FlowerStatics().all_flowers.size(), 1u);
  // The first leave saved the list while the second was still waiting to go.
  EXPECT_TRUE(SunflowerStatics().saveDelete);
  EXPECT_GE(Saved("all_flowers").size(), 1u);
  EXPECT_LE(Saved("all_flowers").size(), 2u);
}

class MushroomTest : public FlowerMasterTest {
 protected:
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
  grow.SowCpn();
  EXPECT_EQ(grow.SowCpn(), 10);
  EXPECT_EQ(FlowerStatics().all_champigons.size(), 60u);
}

TEST_F(MushroomTest, MushroomsWaitForRainAreBornOnceAndLeaveTwoAndAHalfDaysLater) {
  Masters();
  GrowMushroom& grow = Patch();
  Seconds(3);
  grow.max = 3;
  grow.SowCpn();
  Seconds(6);
  ASSERT_EQ(Mushrooms().size(), 3u);
  Seconds(30);
  for (Champignon* mushroom : Mushrooms()) EXPECT_TRUE(mushroom->me->Birthday.IsZero());

  WeatherStatics().today_weather = Weather::rain;
  Seconds(15);
  for (Champignon* mushroom : Mushrooms()) EXPECT_EQ(mushroom->me->Birthday, clock.LocalNow());
  EXPECT_FALSE(Json(Saved("all_champigons")[0]["Birthday"]).get<std::string>().starts_with("0001"));

  clock.Advance(2 * 3600);
  Trust();
  Seconds(10);
  for (Champignon* mushroom : Mushrooms()) EXPECT_TRUE(mushroom->growUp);

  clock.Advance(2.5 * 24 * 3600);
  Trust();
  Seconds(30);
  EXPECT_TRUE(Mushrooms().empty());
  EXPECT_TRUE(FlowerStatics().all_champigons.empty());
  WeatherStatics().today_weather = Weather::sun;
}

}  // namespace
}  // namespace knoll
