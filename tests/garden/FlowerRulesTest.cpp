/*
 * Checks the rules that choose a flower's kind, colour, size and life, and those that decide which
 * saved records may be placed. Most tests call the rule functions directly with a fixed date and a
 * seeded generator, so their results repeat from run to run. The last test goes through the store
 * instead: it loads the lists, adds records, saves them and loads them again, to show that a list
 * which failed to load is left as it was.
 */
#include "garden/FlowerRules.h"

#include <cmath>
#include <set>

#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "garden/FlowerMasterState.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

using platform::DateTime;
using platform::Json;

// The date stays in June 2026. The minutes and seconds steer the kind and the day steers the
// colour, so a test that looks at colour passes its own day.
DateTime Clock(int h, int m, int s, int day = 15) {
  return *DateTime::Make(2026, 6, day, h, m, s);
}

TEST(FlowerRules, TheKindFollowsTheClockTheSolarTermAndTheHeight) {
  struct Case {
    const char* what;
    DateTime now;
    bool jieqi;
    int layer;
    float y;
    int kind;
  };
  // Away from a term the kind is the number of the ten minutes, counted from one: 25 gives 3, 59
  // gives 6, and the exact hour gives 0. Near a term 3 becomes 10, while 1 and 4 become 7, or 8
  // and 11 at height 5 on layer 1. Height 6 on layer 3 does not count as high.
  const Case cases[] = {
      {"on the hour", Clock(14, 0, 0), false, 1, 0, 0},
      {"the third ten minutes", Clock(14, 25, 2), false, 1, 0, 3},
      {"the last ten minutes", Clock(14, 59, 2), false, 1, 0, 6},
      {"near a term", Clock(14, 25, 2), true, 1, 0, 10},
      {"a first-kind clock near a term", Clock(14, 5, 2), true, 1, 0, 7},
      {"a fourth-kind clock near a term", Clock(14, 35, 2), true, 3, 6, 7},
      {"a first-kind clock high on the hill", Clock(14, 5, 2), true, 1, 5, 8},
      {"a fourth-kind clock high on the hill", Clock(14, 35, 2), true, 1, 5, 11},
      {"the hour near a term", Clock(14, 0, 0), true, 1, 0, 7},
  };
  for (const Case& c : cases) {
    // Every case starts from the same seed, so adding or moving a case does not change the results
    // of the others.
    platform::Random random(1);
    EXPECT_EQ(FlowerKind(c.now, {c.jieqi, false, false, false}, c.layer, c.y, random), c.kind) << c.what;
  }
}

TEST(FlowerRules, SomeSecondsGiveAnyOrdinaryKindAndTheRiverGrowsLotusAndLilies) {
  platform::Random random(4);
  std::set<int> seen;
  int latelilies = 0, earlyLilies = 0;
  // With 2000 tries the standard deviation of both shares is about 0.009, so the tolerance of 0.04
  // is more than four of them.
  constexpr int kTries = 2000;
  for (int i = 0; i < kTries; ++i) {
    // Second 5 is one that leaves the kind to chance. The two calls below use second 2, where the
    // clock decides first and chance then chooses between 8 and 11.
    seen.insert(FlowerKind(Clock(14, 25, 5), {}, 1, 0, random));
    const int late = FlowerKind(Clock(14, 35, 2), {true, true, false, false}, 2, 0, random);
    const int early = FlowerKind(Clock(14, 5, 2), {true, true, false, false}, 2, 0, random);
    ASSERT_TRUE(late == 8 || late == 11);
    ASSERT_TRUE(early == 8 || early == 11);
    latelilies += late == 11;
    earlyLilies += early == 11;
  }
  EXPECT_EQ(seen, (std::set<int>{0, 1, 2, 3, 4, 5, 6}));
  // Eight in ten in the second half hour; two in ten times eight in ten in the first.
  EXPECT_NEAR(latelilies / double(kTries), 0.8, 0.04);
  EXPECT_NEAR(earlyLilies / double(kTries), 0.16, 0.04);
}

TEST(FlowerRules, TheColourIsTheDayByFiveOrTheRainbows) {
  // 12 leaves 2 when divided by five and 15 leaves 0. Either rainbow flag overrides the day, the
  // first with 6 and the second with 5.
  EXPECT_EQ(FlowerColour(12, false, false), 2);
  EXPECT_EQ(FlowerColour(15, false, false), 0);
  EXPECT_EQ(FlowerColour(12, true, false), 6);
  EXPECT_EQ(FlowerColour(12, false, true), 5);
  // An index outside 0 to 6 falls back to 0, on either side of the range.
  EXPECT_EQ(PaletteIndex(-3), 0);
  EXPECT_EQ(PaletteIndex(7), 0);
  EXPECT_EQ(PaletteIndex(6), 6);
}

TEST(FlowerRules, ANewFlowerLivesSixToNineDaysMirroredOrNot) {
  platform::Random random(9);
  std::set<double> days;
  bool mirrored = false, upright = false;
  for (int i = 0; i < 300; ++i) {
    // Minute 12 gives kind 2 and day 12 gives colour 2; neither depends on the draws, so they hold
    // for all 300 flowers.
    const SunflowerInfo flower(Clock(9, 12, 2, 12), {1, 2, 0}, 1, FlowerSowing{}, random);
    days.insert(flower.LeftDay);
    EXPECT_GE(std::abs(flower.Scale.x), 1.0f);
    EXPECT_LE(std::abs(flower.Scale.x), 1.5f);
    // Mirroring changes the sign of x alone, so y stays positive and equal to the size of x.
    EXPECT_EQ(std::abs(flower.Scale.x), flower.Scale.y);
    EXPECT_EQ(flower.Flower, 2);
    EXPECT_EQ(flower.Color, 2);
    mirrored |= flower.Scale.x < 0;
    upright |= flower.Scale.x > 0;
  }
  EXPECT_EQ(days, (std::set<double>{6, 7, 8, 9}));
  EXPECT_TRUE(mirrored && upright);
}

TEST(FlowerRules, DamagedRecordsAreKeptButNotPlaced) {
  const Json good = {{"Flower", 3},     {"Birthday", "2026-06-01T09:00:00"},
                     {"Scale", {1, 1}}, {"Pos", {0, 0, 0}},
                     {"LayerValue", 1}, {"LeftDay", 8},
                     {"Color", 2}};
  struct Case {
    const char* what;
    const char* key;
    Json value;
    bool placed;
  };
  const Case cases[] = {{"good", "Flower", 3, true},
                        {"a kind out of range", "Flower", 14, false},
                        {"a negative kind", "Flower", -1, false},
                        {"a layer out of range", "LayerValue", 7, false},
                        {"no birthday", "Birthday", nullptr, false},
                        {"a colour out of range is mended later", "Color", -4, true}};
  for (const Case& c : cases) {
    Json record = good;
    // One field of a good record is replaced at a time, so a refusal can only come from that
    // field. The list must still return the record, because a damaged one is kept.
    record[c.key] = c.value;
    const auto read = ReadRecordList<SunflowerInfo>(Json::array({record}));
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(CanBePlaced(*read[0]), c.placed) << c.what;
  }
  // An unborn mushroom has no birthday yet, and may stand; a kind past the eighth may not.
  Json mushroom = {{"Index", 8}, {"Scale", {1, 1}}, {"Pos", {0, 0, 0}}, {"LayerValue", 1}};
  EXPECT_FALSE(CanBePlaced(*ReadRecordList<ChampignonInfo>(Json::array({mushroom}))[0]));
  mushroom["Index"] = 7;
  EXPECT_TRUE(CanBePlaced(*ReadRecordList<ChampignonInfo>(Json::array({mushroom}))[0]));
}

class FlowerListsTest : public test::GardenFixture {};

TEST_F(FlowerListsTest, FlowersAreSavedInMemberOrderAndADamagedListIsNeverWrittenOver) {
  FlowerMasterState& state = FlowerStatics();
  // The damaged list has to be in the store before the lists are loaded, because loading is what
  // decides whether champignonsLoaded is set.
  store.Put("all_champigons", Json("not a list"), platform::SaveStore::kMainDocument);
  LoadFlowerLists();
  EXPECT_TRUE(state.flowersLoaded);
  EXPECT_FALSE(state.champignonsLoaded);
  state.all_flowers.push_back(
      std::make_shared<SunflowerInfo>(Clock(9, 12, 2), glm::vec3(1, 2, 0), 1, FlowerSowing{}, random));
  // This gives the mushroom list something to write, so the unchanged text below shows that the
  // save was held back and not merely empty.
  state.all_champigons.push_back(std::make_shared<ChampignonInfo>(4, glm::vec3(0, 1, 0), 1, random));
  SaveAllFlowers();
  SaveAllChampigons();

  const Json saved = store.Get("all_flowers", platform::SaveStore::kMainDocument);
  std::vector<std::string> keys;
  for (const auto& item : saved[0].items()) keys.push_back(item.key());
  // Comparing vectors checks the order of the keys as well as their names.
  EXPECT_EQ(keys, (std::vector<std::string>{"Flower", "Birthday", "Scale", "Pos", "LayerValue", "LeftDay",
                                            "Color"}));
  EXPECT_EQ(store.Get("all_champigons", platform::SaveStore::kMainDocument), Json("not a list"));

  // The live list is emptied so that the flower compared below can only come from the store.
  state.all_flowers.clear();
  LoadFlowerLists();
  ASSERT_EQ(state.all_flowers.size(), 1u);
  EXPECT_EQ(state.all_flowers[0]->Birthday, Clock(9, 12, 2));
  EXPECT_EQ(state.all_flowers[0]->Flower, 2);
}

}  // namespace
}  // namespace knoll
