/*
 * Checks the merchant's and the lottery's rules as plain functions, without a scene: most tests
 * compare a table or the edges of a range with the result. Rules that draw at random get a
 * generator with a fixed seed, so a failure repeats on the next run. The last test is different,
 * as it follows state shared by several holders and needs a World.
 */
#include <gtest/gtest.h>

#include <set>

#include "collection/LotteryRules.h"
#include "collection/MerchantRules.h"
#include "collection/ShopBoxMoveState.h"
#include "engine/World.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

TEST(MerchantRulesTest, TheVisitRecordSaysWhetherHeCameOrWasSentAwayToday) {
  struct Case {
    std::string record;
    MerchantVisit visit;
  };
  // The second field matters only when the date is today's: an 8 from the day before still gives
  // newDay. A record of today without that field counts as a visit, and text that is no record
  // counts as a new day, while only the empty one is the first ever.
  const Case cases[] = {{"", MerchantVisit::firstEver},
                        {"2026-6-14;1", MerchantVisit::newDay},
                        {"2026-6-14;8", MerchantVisit::newDay},
                        {"2026-6-15;1", MerchantVisit::cameToday},
                        {"2026-6-15;8", MerchantVisit::sentAwayToday},
                        {"2026-6-15", MerchantVisit::cameToday},
                        {"rubbish", MerchantVisit::newDay}};
  for (const Case& c : cases) EXPECT_EQ(ReadVisit(c.record, "2026-6-15"), c.visit) << c.record;
  EXPECT_EQ(VisitRecord("2026-6-15", true), "2026-6-15;8");
  EXPECT_EQ(ReadVisit(VisitRecord("2026-6-15", false), "2026-6-15"), MerchantVisit::cameToday);
}

TEST(MerchantRulesTest, HeComesWhileHisGuideLastsAndOtherwiseByFriendliness) {
  // The highest draw against no friendliness is the worst case, so here only the guide can bring
  // him.
  for (int guide = 1; guide <= kGuideDays; ++guide) EXPECT_TRUE(ComesOnNewDay(guide, kVisitDrawMax, 0));
  // Past the guide he comes when the draw is not above the friendliness: 16 against 15 fails, 15
  // against 15 passes. At 21 no draw up to kVisitDrawMax keeps him away.
  EXPECT_FALSE(ComesOnNewDay(11, 16, 15));
  EXPECT_TRUE(ComesOnNewDay(98, 15, 15));
  for (int draw = 0; draw <= kVisitDrawMax; ++draw) EXPECT_TRUE(ComesOnNewDay(98, draw, 21));
}

TEST(MerchantRulesTest, HeKeepsHisHoursAndHisFriendlinessStaysInBounds) {
  EXPECT_EQ(GoOffWorkTime(Season::summer), 22);
  EXPECT_EQ(GoOffWorkTime(Season::winter), 21);
  // The first hour, 5, is included and the closing hour is not: 21 is too late when he leaves at
  // 21 but still fits when he leaves at 22.
  EXPECT_FALSE(WithinVisitingHours(4, 21));
  EXPECT_TRUE(WithinVisitingHours(5, 21));
  EXPECT_TRUE(WithinVisitingHours(20, 21));
  EXPECT_FALSE(WithinVisitingHours(21, 21));
  EXPECT_TRUE(WithinVisitingHours(21, 22));

  // The result is held between 0 and 22: 20 + 5 stops at 22 and 2 - 5 stops at 0.
  EXPECT_EQ(Friendliness(22, 1), 22);
  EXPECT_EQ(Friendliness(20, 5), 22);
  EXPECT_EQ(Friendliness(2, -5), 0);
  // With this lower ceiling the change is applied before the limit: 22 - 5 gives 17, where
  // limiting to 20 first would give 15. 15 + 10 is cut to 20.
  EXPECT_EQ(Friendliness(22, -5, kMrfLikeAfterBye), 17);
  EXPECT_EQ(Friendliness(15, 10, kMrfLikeAfterBye), 20);
  // A loaded value is raised to at least 1, although a change during play may reach 0.
  EXPECT_EQ(LoadedFriendliness(-3), 1);
  EXPECT_EQ(LoadedFriendliness(0), 1);
  EXPECT_EQ(LoadedFriendliness(1), 1);
  EXPECT_EQ(LoadedFriendliness(9), 9);
}

TEST(MerchantRulesTest, HisOrdinaryLinesAreOfTheSeasonOrNumberedAndAYoungHillWaitsForTheFirstOnes) {
  platform::Random random(7);
  std::set<int> young, old;
  // Many draws are needed because the test expects every numbered line to turn up for the older
  // hill, and each draw may give a season line instead.
  for (int i = 0; i < 4000; ++i) {
    const int line = std::stoi(OrdinaryLineId(random, Season::autume, 10, 21));
    EXPECT_TRUE((line >= 301 && line <= 350) || (line >= 1 && line <= 21)) << line;
    if (line <= 21) young.insert(line);
    const int oldLine = std::stoi(OrdinaryLineId(random, Season::autume, 150, 21));
    if (oldLine <= 21) old.insert(oldLine);
  }
  // Both reach every numbered line; the young hill reaches 1 to 12 only on odd draws, so less often.
  EXPECT_EQ(old.size(), 21u);
  EXPECT_TRUE(young.contains(1) && young.contains(21));
}

TEST(MerchantRulesTest, ABirthdayIsTheMonthAndDayOfADateAndNothingElse) {
  const auto day = *platform::DateTime::Make(2026, 6, 15, 9);
  // The year is ignored, and both separators and a leading zero are accepted.
  EXPECT_TRUE(IsBirthday("1990-6-15", day));
  EXPECT_TRUE(IsBirthday("1990/06/15", day));
  EXPECT_FALSE(IsBirthday("1990-6-16", day));
  EXPECT_FALSE(IsBirthday("", day));
  EXPECT_FALSE(IsBirthday("not a date", day));
}

TEST(LotteryRulesTest, TheDaysSpeciesChooseTheTwoOffers) {
  struct Case {
    int sum;
    const char* one;
    const char* two;
  };
  const Case cases[] = {{120, "l-cardandlight", "l-light"},
                        {121, "l-cardandlight", "l-randomcards"},
                        {122, "l-light", "l-cards"}};
  for (const Case& c : cases) {
    const LotteryOffers offers = OffersOfTheDay(c.sum);
    EXPECT_EQ(offers.gift_one, c.one) << c.sum;
    EXPECT_EQ(offers.gift_two, c.two) << c.sum;
  }
}

TEST(LotteryRulesTest, EachOfferHasItsPicksAndCardsWithLightAlwaysMakeFive) {
  platform::Random random(3);
  for (int i = 0; i < 500; ++i) {
    const LotteryPicks mixed = PicksOfOffer("l-cardandlight", random);
    // The two counts are tied together: with a sum of 5 and at least one of each, they run from 1
    // and 4 to 4 and 1.
    EXPECT_EQ(mixed.cards + mixed.lights, 5);
    EXPECT_GE(mixed.cards, 1);
    EXPECT_GE(mixed.lights, 1);
    const LotteryPicks some = PicksOfOffer("l-randomcards", random);
    EXPECT_TRUE(some.cards >= 2 && some.cards <= 5 && some.lights == 0);
    const LotteryPicks light = PicksOfOffer("l-light", random);
    EXPECT_TRUE(light.lights >= 3 && light.lights <= 5 && light.cards == 0 && !light.cardsFirst);
  }
  const LotteryPicks three = PicksOfOffer("l-cards", random);
  EXPECT_EQ(three.cards, 3);
  EXPECT_TRUE(three.cardsFirst);
}

TEST(LotteryRulesTest, TheFaceDownCardsAreTheDaysSpeciesFromARandomStartAndUnknownOnesStandIn) {
  platform::Random random(1);
  const auto cards = FaceDownCards({3, 7, 9, 43, 11, 12}, 4, random);
  // Slot i shows the species at (4 + i) mod 6: slot 0 takes index 4, which is 11, and slot 2 wraps
  // round to index 0, which is 3. Slot 5 lands on index 3, the unknown 43, and gets one from 1 to
  // 8 instead.
  EXPECT_EQ(cards[0], 11);
  EXPECT_EQ(cards[1], 12);
  EXPECT_EQ(cards[2], 3);
  EXPECT_TRUE(cards[5] >= 1 && cards[5] <= 8) << cards[5];
}

TEST(LotteryRulesTest, TheLotteryFlagHoldsWhileAnyPanelHoldsIt) {
  World world;
  ShopBoxMoveState& state = ShopBoxStatics();
  LotteryHold box, cards;
  box.Hold();
  cards.Hold();
  // A repeated Hold by the same holder counts once, so the single Release below is enough to let
  // go.
  cards.Hold();
  cards.Release();
  EXPECT_TRUE(state.lotteryTime) << "the new cards closed over the box, which is still open";
  box.Release();
  // A second Release must not count again, or holders would end below 0.
  box.Release();
  EXPECT_FALSE(state.lotteryTime);
  EXPECT_EQ(state.holders, 0);
}

}  // namespace
}  // namespace knoll
