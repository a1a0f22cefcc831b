/*
 * Checks the calendar rules behind the letters: how a real day maps onto the story year, which id
 * the day's letter has, how a letter is dated, and when serial letters and the story's end may
 * come. The rules are plain functions of dates, ids and tree counts, so each case passes its input
 * directly and needs no clock or scene.
 */
#include "letters/StoryYear.h"

#include <gtest/gtest.h>

#include <set>

namespace knoll {
namespace {

platform::DateTime Day(int year, int month, int day) {
  return *platform::DateTime::Make(year, month, day);
}

TEST(StoryYear, MapsEveryDayOntoTheYearFromTheTwentyFirstOfMarch) {
  struct Case {
    int month, day;
    platform::DateTime story;
  };
  // Days from 21 March to the end of December fall in 2020, those from January to 20 March in
  // 2021. 2021 has no 29 February, so that day becomes the 28th, while 30 February gives the zero
  // date.
  const Case cases[] = {
      {3, 21, Day(2020, 3, 21)}, {12, 31, Day(2020, 12, 31)}, {1, 1, Day(2021, 1, 1)},
      {3, 20, Day(2021, 3, 20)}, {2, 29, Day(2021, 2, 28)},   {2, 30, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(StoryYearDate(c.month, c.day), c.story) << c.month << "/" << c.day;
  EXPECT_EQ(ConvertToStandardDate(Day(2028, 2, 29)), Day(2021, 2, 28));
  EXPECT_TRUE(PrologueTime(ConvertToStandardDate(Day(2027, 3, 20))));
  EXPECT_TRUE(PrologueTime(ConvertToStandardDate(Day(2028, 2, 29))));
  EXPECT_FALSE(PrologueTime(ConvertToStandardDate(Day(2027, 3, 21))));
  EXPECT_FALSE(PrologueTime(ConvertToStandardDate(Day(2027, 1, 31))));
}

TEST(StoryYear, TheLetterOfTheDayTurnsItsYearOnTheTwentiethOfMarch) {
  // The id turns a day earlier than the story year: 20 March already counts as 2020 here, although
  // StoryYearDate still puts it in 2021.
  EXPECT_EQ(DayLetterId(Day(2027, 3, 20)), "920200320");
  EXPECT_EQ(DayLetterId(Day(2027, 3, 19)), "920210319");
  EXPECT_EQ(DayLetterId(Day(2026, 12, 5)), "920201205");
  EXPECT_EQ(DayLetterId(Day(2027, 1, 1)), "920210101");
}

TEST(StoryYear, ScheduleCellsCountOnlyAsThreeNonZeroNumbersOfARealDay) {
  EXPECT_EQ(LetterDateCell("2020-4-4"), Day(2020, 4, 4));
  EXPECT_EQ(LetterDateCell("2021-02-28"), Day(2021, 2, 28));
  for (const char* bad :
       {"start", "", "2020-4", "2020-4-4-1", "2020-0-4", "2021-2-29", "2020-4-x", "2020/4/4"})
    EXPECT_TRUE(LetterDateCell(bad).IsZero()) << bad;
}

TEST(StoryYear, ALetterMoreThanFifteenDaysLateOrEarlyIsDatedOnItsStart) {
  const platform::DateTime start = Day(2020, 6, 1);
  // 17 June is 16 days after the start, 16 June exactly 15, which is still within the limit.
  // Before the start a single day is enough.
  EXPECT_TRUE(DatedOnStart(Day(2020, 6, 17), start));
  EXPECT_FALSE(DatedOnStart(Day(2020, 6, 16), start));
  EXPECT_FALSE(DatedOnStart(Day(2020, 6, 1), start));
  EXPECT_TRUE(DatedOnStart(Day(2020, 5, 31), start));
  EXPECT_EQ(LetterDateText(2027, start), "2027/6/1");
}

TEST(StoryYear, TheCatchUpBringsTheFirstMissingLetterOfTheStorysEnd) {
  std::set<std::string, std::less<>> held{"1019", "1020", "1021"};
  // Holds the set by reference, so the changes to it below count in the later calls.
  auto holds = [&held](std::string_view id) { return held.contains(id); };
  EXPECT_EQ(EndOfMainLetter(Day(2027, 3, 20), holds), "1022");
  EXPECT_EQ(EndOfMainLetter(Day(2027, 3, 19), holds), "");
  EXPECT_EQ(EndOfMainLetter(Day(2027, 2, 25), holds), "");
  held.insert({"1022", "1023", "1024", "1025"});
  EXPECT_EQ(EndOfMainLetter(Day(2027, 4, 1), holds), "");
  held = {"1020"};
  // 1019 is missing here, so nothing is brought, although 1021 is missing as well.
  EXPECT_EQ(EndOfMainLetter(Day(2027, 4, 1), holds), "");

  EXPECT_TRUE(CatchUpTime(Day(2027, 3, 21), Day(2026, 4, 1)));
  EXPECT_FALSE(CatchUpTime(Day(2027, 3, 20), Day(2026, 4, 1)));
  // The second date has to be an earlier day: on the same 21 March there is nothing to catch up.
  EXPECT_FALSE(CatchUpTime(Day(2027, 3, 21), Day(2027, 3, 21)));
}

TEST(StoryYear, ASerialLetterNeedsItsPredecessorAndItsTrees) {
  EXPECT_EQ(PreviousSerialId("10121"), "");
  EXPECT_EQ(PreviousSerialId("10123"), "10122");
  // The last digit is lowered by one. A final 1 has no predecessor, and a final 0 gives the stem
  // 1012 followed by -1.
  EXPECT_EQ(PreviousSerialId("10120"), "1012-1");

  const std::map<Tree, int> both{{static_cast<Tree>(3), 2}, {static_cast<Tree>(7), 1}};
  const std::map<Tree, int> one{{static_cast<Tree>(3), 2}};
  // Each pair asks for at least that many trees of a kind, and all pairs must be met: two of kind
  // 3 and one of kind 7.
  EXPECT_TRUE(SerialDemandMet("3>2;7>1", both));
  EXPECT_FALSE(SerialDemandMet("3>2;7>1", one));
  // A count of zero is met even by an empty hill, and an empty demand asks for nothing.
  EXPECT_TRUE(SerialDemandMet("11>0", {}));
  EXPECT_TRUE(SerialDemandMet("", {}));
  // A demand that holds no valid pair never comes, whatever the hill holds.
  for (const char* never : {"x", "0>1", "3", "3>1>2", ";"})
    EXPECT_FALSE(SerialDemandMet(never, both)) << never;
  // A count that is no number asks for none.
  EXPECT_TRUE(SerialDemandMet("3>many", {}));

  // Only 2 leads to the second branch; an empty or unknown value falls back to 1.
  EXPECT_EQ(BranchOf("2"), "2");
  EXPECT_EQ(BranchOf("1"), "1");
  EXPECT_EQ(BranchOf(""), "1");
  EXPECT_EQ(BranchOf("3"), "1");
}

}  // namespace
}  // namespace knoll
