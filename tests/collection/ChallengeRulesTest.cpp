/*
 * Checks the rules of the challenge: its daily record id, its days, who qualifies, and the record
 * that keeps the winner. Nickname and comment are stored encrypted, and ReadWinner turns a record
 * back into plain values or into nothing when its shape is wrong. The tests for new winners and
 * reports feed each result into the next call, as the record passes from one change to the next.
 */
#include <gtest/gtest.h>

#include "collection/ChallengeRules.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

platform::Json Stored(std::string_view nickname, int num, std::string_view comment, int dislike) {
  platform::Json record = platform::Json::object();
  // Only four fields are filled, so reading such a record also shows what stands in for the
  // missing ones.
  record["nickname"] = BasicMethod::TextEncrypt(kChallengeKey, nickname);
  record["num"] = num;
  record["comment"] = BasicMethod::TextEncrypt(kChallengeKey, comment);
  record["dislike"] = dislike;
  return record;
}

TEST(ChallengeRulesTest, TheRecordIdAndTheDaysFollowTheCalendar) {
  // Month and day carry no leading zero: 13 June gives 613, not 0613.
  EXPECT_EQ(ChallengeRecordId(*platform::DateTime::Make(2026, 6, 13, 10)), "winner2026613");
  EXPECT_EQ(ChallengeRecordId(*platform::DateTime::Make(2026, 11, 27, 10)), "winner20261127");
  struct Case {
    int day;
    bool challenge;
  };
  // 12 to 18 June 2026 run from a Friday to a Thursday.
  const Case cases[] = {{12, true},  {13, true},  {14, true}, {15, false},
                        {16, false}, {17, false}, {18, false}};
  for (const Case& c : cases)
    EXPECT_EQ(IsChallengeDay(*platform::DateTime::Make(2026, 6, c.day, 12)), c.challenge) << c.day;
}

TEST(ChallengeRulesTest, ARunQualifiesAboveTheDaysBestOrAboveAHundred) {
  EXPECT_TRUE(QualifiesAsWinner(1, 0));
  // Equalling the best is not enough. Above 100 the best no longer matters, so 101 qualifies
  // against 300, but 100 itself does not.
  EXPECT_FALSE(QualifiesAsWinner(5, 5));
  EXPECT_TRUE(QualifiesAsWinner(101, 300));
  EXPECT_FALSE(QualifiesAsWinner(100, 300));
}

TEST(ChallengeRulesTest, AWinnerIsReadBackWholeInAnyScriptAndARecordOfAnotherShapeIsNoWinner) {
  // Characters from U+9600 on would fall among the surrogates with a key in the ideographs.
  const std::string comment = "阳光照在山上 — sunny <b>hill</b> 😀";
  const auto winner = ReadWinner(Stored("小M", 12, comment, 1));
  ASSERT_TRUE(winner);
  EXPECT_EQ(winner->nickname, "小M");
  EXPECT_EQ(winner->comment, comment);
  EXPECT_EQ(winner->num, 12);
  // A missing time or previous winner gets a placeholder and does not spoil the record, unlike a
  // missing or wrongly typed count.
  EXPECT_EQ(winner->time, "?");
  EXPECT_EQ(winner->old1, "nobody");

  EXPECT_FALSE(ReadWinner(platform::Json("a text")));
  EXPECT_FALSE(ReadWinner(platform::Json::array()));
  platform::Json noCount = Stored("小M", 12, "hi", 0);
  noCount["num"] = "twelve";
  EXPECT_FALSE(ReadWinner(noCount));
  noCount.erase("num");
  EXPECT_FALSE(ReadWinner(noCount));
}

TEST(ChallengeRulesTest, ANewWinnerPushesThePreviousOnesDownTheRecord) {
  const auto first = ReadWinner(WinnerRecord(std::nullopt, "小A", 3, "first", 20));
  ASSERT_TRUE(first);
  EXPECT_EQ(first->old1, "nobody");
  EXPECT_EQ(first->old2, "nobody");
  const auto second = ReadWinner(WinnerRecord(first, "小B", 150, "second", 90));
  ASSERT_TRUE(second);
  EXPECT_EQ(second->old1, "小A - 3 - 20s");
  EXPECT_EQ(second->old2, "nobody");
  // The new winner's predecessor moves into old1 and the former old1 into old2. A count above 100
  // is shown as >100, so 150 does not appear.
  const auto third = ReadWinner(WinnerRecord(second, "小C", 151, "third", 95));
  ASSERT_TRUE(third);
  EXPECT_EQ(third->old1, "小B - >100 - 90s");
  EXPECT_EQ(third->old2, "小A - 3 - 20s");
  EXPECT_EQ(third->dislike, 0);
}

TEST(ChallengeRulesTest, TheThirdReportHidesTheComment) {
  platform::Json record = WinnerRecord(std::nullopt, "小A", 3, "rude words", 20);
  // The report comes back as a new record, so it must be assigned for the next one to add to it.
  record = ReportedRecord(record);
  record = ReportedRecord(record);
  EXPECT_EQ(ReadWinner(record)->comment, "rude words");
  record = ReportedRecord(record);
  EXPECT_EQ(ReadWinner(record)->dislike, 3);
  EXPECT_EQ(ReadWinner(record)->comment, "^_^");
}

}  // namespace
}  // namespace knoll
