/*
 * Checks the records that trees and mushrooms are saved as: the random values a new one gets, the
 * form in which a list is written, and what reading does with damaged entries. Reading and judging
 * are separate steps: ReadTreeList keeps an entry for each element of a list, and CanBePlaced then
 * tells which of them may become trees. A damaged entry is thus not lost merely because it was
 * read.
 */
#include "garden/PlantRecords.h"

#include <cmath>

#include <gtest/gtest.h>

#include "garden/TreeRules.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

using platform::DateTime;
using platform::Json;

TEST(PlantRecords, ANewTreeLivesEightToTwelveWholeDaysAtOneToOnePointTwoItsSize) {
  platform::Random random(3);
  bool sawEight = false, sawTwelve = false;
  // Both ends of the range have to turn up at least once, which takes many draws; the fixed seed
  // keeps the outcome the same on each run.
  for (int i = 0; i < 400; ++i) {
    const TreeInfo tree(Tree::ginkgo, *DateTime::Make(2026, 6, 15), {1, 2, 0}, 1, random);
    EXPECT_GE(tree.LeftDay, 8);
    EXPECT_LE(tree.LeftDay, 12);
    EXPECT_EQ(tree.LeftDay, std::floor(tree.LeftDay));
    EXPECT_GE(tree.Scale.x, 1.0f);
    EXPECT_LE(tree.Scale.x, 1.2f);
    EXPECT_EQ(tree.Scale.x, tree.Scale.y);
    // Only width and height are scaled, by the same factor; depth stays 1.
    EXPECT_EQ(tree.Scale.z, 1.0f);
    sawEight |= tree.LeftDay == 8;
    sawTwelve |= tree.LeftDay == 12;
  }
  EXPECT_TRUE(sawEight && sawTwelve);
}

TEST(PlantRecords, AMushroomIsBornOnce) {
  platform::Random random(5);
  ChampignonInfo mushroom(3, {0, 0, 0}, 1, random);
  EXPECT_TRUE(mushroom.Birthday.IsZero());
  mushroom.SetBirth(*DateTime::Make(2026, 6, 15));
  // The birthday can be set only while it is still zero, so this later date is ignored.
  mushroom.SetBirth(*DateTime::Make(2026, 6, 20));
  EXPECT_EQ(mushroom.Birthday, *DateTime::Make(2026, 6, 15));
  // The sign of the width is left open, so the size is compared without it.
  EXPECT_GE(std::abs(mushroom.Scale.x), 0.8f);
}

TEST(PlantRecords, AListIsSavedInMemberOrderAndReadBackTheSame) {
  platform::Random random(1);
  TreeList list;
  for (Tree species : {Tree::armeniacaV, Tree::ginkgo, Tree::delonix})
    list.push_back(
        std::make_shared<TreeInfo>(species, *DateTime::Make(2026, 6, 1, 9), glm::vec3(1, 2, 0), 3, random));
  const Json json = TreeListJson(list);
  std::vector<std::string> keys;
  for (const auto& item : json[0].items()) keys.push_back(item.key());
  // The order is that of the members. A Json type that sorted its keys would put Birthday first,
  // and LayerValue and LeftDay before Species.
  EXPECT_EQ(keys,
            (std::vector<std::string>{"Species", "Birthday", "Scale", "Position", "LayerValue", "LeftDay"}));
  // The species is saved as its number, so renumbering the Tree values would turn saved trees into
  // other kinds.
  EXPECT_EQ(json[0]["Species"], 4);
  EXPECT_EQ(TreeName(static_cast<Tree>(json[0]["Species"].get<int>())), "armeniacaV");

  // Going through text and back makes the exact comparisons below cover the printing of numbers
  // and dates as well.
  const TreeList back = ReadTreeList(Json::parse(json.dump()));
  ASSERT_EQ(back.size(), 3u);
  for (std::size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(back[i]->Species, list[i]->Species);
    EXPECT_EQ(back[i]->Birthday, list[i]->Birthday);
    EXPECT_EQ(back[i]->Scale, list[i]->Scale);
    EXPECT_EQ(back[i]->Position, list[i]->Position);
    EXPECT_EQ(back[i]->LayerValue, 3);
    EXPECT_EQ(back[i]->LeftDay, list[i]->LeftDay);
  }
}

TEST(PlantRecords, DamagedRecordsAreKeptButCannotBePlaced) {
  // A record that passes each check; the cases below spoil one thing in a copy of it.
  const Json good = {{"Species", 25},      {"Birthday", "2026-06-01T09:00:00"},
                     {"Scale", {1, 1, 1}}, {"Position", {0, 0, 0}},
                     {"LayerValue", 1},    {"LeftDay", 10}};
  struct Case {
    const char* what;
    Json record;
  };
  std::vector<Case> cases = {{"good", good},
                             {"unknown species", good},
                             {"unknown layer", good},
                             {"no birthday", good},
                             {"a position not a number", good},
                             {"lifetime not finite", good},
                             {"not a record", Json::array({1, 2})}};
  cases[1].record["Species"] = 77;
  cases[2].record["LayerValue"] = 9;
  cases[3].record.erase("Birthday");
  cases[4].record["Position"] = {0, "x", 0};
  cases[5].record["LeftDay"] = nullptr;  // how a lifetime that was not finite comes back
  Json list = Json::array();
  for (const Case& c : cases) list.push_back(c.record);
  const TreeList read = ReadTreeList(list);
  // No element is dropped, not even the one that is no record at all, so positions in the list
  // read match the positions in the save.
  ASSERT_EQ(read.size(), cases.size());
  // Only the first case, the unspoiled record, may be placed.
  for (std::size_t i = 0; i < cases.size(); ++i) EXPECT_EQ(CanBePlaced(*read[i]), i == 0) << cases[i].what;
  // A save that is not a list reads as an empty list.
  EXPECT_TRUE(ReadTreeList(Json::object()).empty());
}

}  // namespace
}  // namespace knoll
