/*
 * Checks the text, date and season helpers against small tables of inputs and expected results.
 * Most calls depend on their arguments alone. NewDay also reads the times in EntreStatics(), so
 * its test creates a World and sets both times before the first call.
 */
#include "shell/BasicMethod.h"

#include <gtest/gtest.h>

#include "engine/World.h"
#include "shell/EntreSceneState.h"
#include "shell/Season.h"

namespace knoll {
namespace {

using platform::DateTime;

DateTime At(int y, int m, int d, int h = 0) {
  return *DateTime::Make(y, m, d, h);
}

TEST(BasicMethod, DayStringsBothWays) {
  EXPECT_EQ(BasicMethod::DateToString(At(2021, 3, 7, 15)), "2021-3-7");
  const DateTime evening = *DateTime::Make(2021, 3, 7, 23, 59, 59);
  // A day parses to its last second, 23:59:59, with either separator and with or without leading
  // zeros. A fourth dash-separated field is ignored, but a letter stuck to the third, as in 7x,
  // rejects the string and gives the zero date.
  EXPECT_EQ(BasicMethod::StringToDate("2021/3/7"), evening);
  EXPECT_EQ(BasicMethod::StringToDate("2021-03-07"), evening);
  EXPECT_EQ(BasicMethod::StringToDate("2021-3-7-extra"), evening);
  for (const char* bad : {"", "2021-2-30", "2021-3", "year-3-7", "2021/3/7x"})
    EXPECT_TRUE(BasicMethod::StringToDate(bad).IsZero()) << bad;
}

TEST(BasicMethod, NewDayComparesWithTheGamesToday) {
  World world;
  // The two times lie on different days, which shows that plain NewDay takes the 15th from
  // lastRealTime as today, not the 16th from boardTime.
  EntreStatics().lastRealTime = At(2026, 6, 15, 10);
  EntreStatics().boardTime = At(2026, 6, 16, 1);
  EXPECT_TRUE(BasicMethod::NewDay(""));
  EXPECT_FALSE(BasicMethod::NewDay("2026-6-15"));
  EXPECT_TRUE(BasicMethod::NewDay("2026-6-14"));
  EXPECT_TRUE(BasicMethod::NewDay("2026-6-15", true));
}

TEST(BasicMethod, NearASolarTerm) {
  struct Case {
    int month, day;
    bool near;
  };
  for (const Case& c : {Case{2, 2, true}, Case{2, 6, true}, Case{2, 8, false}, Case{2, 1, false},
                        Case{1, 19, true}, Case{1, 23, true}, Case{12, 31, false}})
    EXPECT_EQ(BasicMethod::NearJieqi(At(2031, c.month, c.day, 18)), c.near) << c.month << "/" << c.day;
}

TEST(BasicMethod, ShortNamesTakeAWholeFirstCharacter) {
  EXPECT_EQ(BasicMethod::ConstructName("Mia", Language::en), "M.");
  EXPECT_EQ(BasicMethod::ConstructName("Mia", Language::ja), "小M");
  EXPECT_EQ(BasicMethod::ConstructName("", Language::cn), "");
  // The tree takes four bytes in UTF-8, so a cut after the first byte would leave a broken
  // character.
  EXPECT_EQ(BasicMethod::ConstructName("🌳Oak", Language::en), "🌳.");
}

TEST(BasicMethod, ScramblingTwiceGivesTheTextBack) {
  for (const char* text : {"a comment; with | marks", "山上的树🌲", "x"}) {
    const std::string once = BasicMethod::TextEncrypt("\u02c7", text);
    EXPECT_NE(once, text);
    EXPECT_EQ(BasicMethod::TextDecrypt("\u02c7", once), text);
  }
  EXPECT_EQ(BasicMethod::TextEncrypt("k", ""), "");
}

TEST(BasicMethod, AUnitThatScramblesToZeroSurvives) {
  const std::string key = "\u02c7";
  // A text equal to its key becomes one zero. U+02C7 is two bytes in UTF-8 but a single byte comes
  // out, so the work goes by character unit, not by byte. The expected string needs an explicit
  // length, because a plain literal would end at the zero.
  const std::string once = BasicMethod::TextEncrypt(key, key);
  EXPECT_EQ(once, std::string(1, '\0'));
  EXPECT_EQ(BasicMethod::TextDecrypt(key, once), key);
}

TEST(BasicMethod, WhitespaceAndQuotes) {
  EXPECT_EQ(BasicMethod::DeleteAllSpace(" a\tb\nc\u3000d "), "abcd");
  EXPECT_EQ(BasicMethod::DeleteQuoteAndSpace("\"\"email_already_exist \""), "email_already_exist");
}

TEST(BasicMethod, WeightedLength) {
  EXPECT_TRUE(BasicMethod::LimitedText("\u4e00", 1));   // U+4E00 itself weighs 1
  EXPECT_FALSE(BasicMethod::LimitedText("\u4e01", 1));  // from U+4E01 on, 2
  EXPECT_TRUE(BasicMethod::LimitedText("ab\u4e01", 4));
  EXPECT_FALSE(BasicMethod::LimitedText("ab\u4e01c", 4));
}

TEST(Season, BoundariesAtMidnight) {
  struct Case {
    int month, day;
    Season season;
  };
  // A season begins at 00:00 of its first day: February 2 is still winter, February 3 already
  // spring.
  for (const Case& c : {Case{2, 2, Season::winter}, Case{2, 3, Season::spring}, Case{5, 5, Season::summer},
                        Case{8, 7, Season::autume}, Case{11, 6, Season::autume}, Case{11, 7, Season::winter}})
    EXPECT_EQ(WhatSeason(At(2027, c.month, c.day)), c.season) << c.month << "/" << c.day;
}

}  // namespace
}  // namespace knoll
