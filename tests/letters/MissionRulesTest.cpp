/*
 * Checks the mission rules as plain functions: bird families, rewards, the order of trees under a
 * condition, the pick of lucky trees and the right task. The order is held against a second,
 * recursive implementation, with the current time and the coin passed in so that both sides see
 * the same input. Trees are made relative to one fixed moment, so no result depends on the real
 * clock.
 */
#include <gtest/gtest.h>

#include "letters/MissionRules.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

const platform::DateTime kNow = *platform::DateTime::Make(2026, 6, 15, 10);

TreeRecord TreeBorn(int daysAgo, double leftDays) {
  auto tree = std::make_shared<TreeInfo>();
  tree->Birthday = kNow.AddDays(-daysAgo);
  tree->LeftDay = leftDays;
  return tree;
}

/// The order as the plain recursive definition gives it, to hold the loop to.
std::vector<TreeRecord> Recursive(Condition rule, const std::vector<TreeRecord>& list,
                                  const std::function<int()>& coin) {
  // Ends the recursion: none or one tree is in order already, and list[0] below needs at least
  // one.
  if (list.size() < 2) return list;
  std::vector<TreeRecord> front, back;
  // The first tree is the pivot, and the others meet it in list order. With a random rule the coin
  // is drawn in this order too, and for the whole front before the back.
  for (std::size_t i = 1; i < list.size(); ++i)
    (Compare(rule, *list[i], *list[0], kNow, coin) ? front : back).push_back(list[i]);
  std::vector<TreeRecord> ordered = Recursive(rule, front, coin);
  ordered.push_back(list[0]);
  for (const TreeRecord& tree : Recursive(rule, back, coin)) ordered.push_back(tree);
  return ordered;
}

TEST(MissionRulesTest, BirdsFallIntoTheirFamilies) {
  // The pairs pin both ends of the inner ranges, such as 7 and 9 for waders. Song has no lower
  // bound here, and 19 and 40 are both fierce.
  const std::pair<int, BirdClass> cases[] = {
      {-3, BirdClass::song},  {0, BirdClass::song},   {1, BirdClass::swim},    {6, BirdClass::swim},
      {7, BirdClass::wader},  {9, BirdClass::wader},  {10, BirdClass::land},   {11, BirdClass::land},
      {12, BirdClass::climb}, {18, BirdClass::climb}, {19, BirdClass::fierce}, {40, BirdClass::fierce}};
  for (auto [bird, family] : cases) EXPECT_EQ(Classify(bird), family) << bird;
  EXPECT_EQ(RewardAmount(4, 4), 5);
  EXPECT_EQ(RewardAmount(7, 9), 3);
  EXPECT_EQ(RewardAmount(0, 7), 1);
}

TEST(MissionRulesTest, TheLoopOrdersAsTheRecursionDoesForEveryRule) {
  std::vector<TreeRecord> trees;
  // Ages repeat after 23 trees and days left after 11, so the 40 trees contain ties.
  for (int i = 0; i < 40; ++i) trees.push_back(TreeBorn((i * 17) % 23, (i * 7) % 11 + 0.5));
  for (int rule = 0; rule < kConditionCount; ++rule) {
    // Two generators with one seed give both orderings the same draws. A shared one would hand the
    // second ordering different numbers.
    platform::Random a(3), b(3);
    const auto loop = Sequence(static_cast<Condition>(rule), trees, kNow, [&a] { return a.Integer(0, 2); });
    const auto reference = Recursive(static_cast<Condition>(rule), trees, [&b] { return b.Integer(0, 2); });
    EXPECT_EQ(loop, reference) << ConditionName(static_cast<Condition>(rule));
  }
}

TEST(MissionRulesTest, ALongListInOrderAlreadyIsOrderedWithoutDeepRecursion) {
  // Each pivot of a list in order splits off one tree: a recursion would go as deep as the list.
  std::vector<TreeRecord> trees;
  for (int i = 0; i < 5000; ++i) trees.push_back(TreeBorn(0, i));
  const auto ordered = Sequence(Condition::left_earliest, trees, kNow, [] { return 0; });
  EXPECT_EQ(ordered, trees);
}

TEST(MissionRulesTest, TheLuckyTreesAreTheFirstOfTheOrderOrAll) {
  const std::vector<TreeRecord> trees{TreeBorn(3, 10), TreeBorn(30, 5), TreeBorn(10, 40), TreeBorn(1, 2)};
  const auto coin = [] { return 0; };
  EXPECT_EQ(PickLuckyTrees(Condition::oldest, 1, trees, kNow, coin), std::vector<TreeRecord>{trees[1]});
  // A count of 0 still picks one tree.
  EXPECT_EQ(PickLuckyTrees(Condition::youngest, 0, trees, kNow, coin), std::vector<TreeRecord>{trees[3]});
  // The order fits birthday plus days left: counted from now, the four trees stand at 7, -25, 30
  // and 1.
  EXPECT_EQ(PickLuckyTrees(Condition::left_latest, 3, trees, kNow, coin),
            (std::vector<TreeRecord>{trees[2], trees[0], trees[3]}));
  // Five asked of four returns the list as it stands, unsorted.
  EXPECT_EQ(PickLuckyTrees(Condition::left_earliest, 5, trees, kNow, coin), trees);
  EXPECT_TRUE(PickLuckyTrees(Condition::random, 3, {}, kNow, coin).empty());
}

TEST(MissionRulesTest, TheRightTaskFollowsTheDepotTheDayAndTheHour) {
  struct Case {
    bool sharing;
    std::optional<int> depot;
    int day;
    bool allowVisit;
    int hour;
    RightMission mission;
  };
  // For the negative depot, (-4 + 2) % 3 is -2 in C++, neither 0 nor 1, so the card is left.
  const Case cases[] = {
      {true, 10, 2, true, 10, RightMission::diary},  // (10 + 2) mod 3 = 0
      {true, 10, 3, true, 10, RightMission::visit},  // 1
      {true, 10, 3, true, 4, RightMission::card},    // 1, but before five o'clock
      {true, 10, 3, false, 10, RightMission::card},  // 1, but visits are not ready
      {true, 10, 4, true, 10, RightMission::card},   // 2
      {true, -4, 2, true, 10, RightMission::card},   // a negative remainder
      {true, std::nullopt, 3, true, 10, RightMission::diary},
      {false, 10, 3, true, 10, RightMission::diary},
  };
  for (const Case& c : cases)
    EXPECT_EQ(RightMissionOf(c.sharing, c.depot, c.day, c.allowVisit, c.hour), c.mission)
        << c.depot.value_or(0) << " " << c.day << " " << c.hour;
}

}  // namespace
}  // namespace knoll
