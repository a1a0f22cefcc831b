#include <gtest/gtest.h>

#include "server/IdCard.h"

namespace knoll::test {
namespace {

using platform::DateTime;

TEST(IdCard, FormNeedsSeventeenDigitsAnExistingBirthDayAndTheCheckCharacter) {
  struct Case {
    const char* number;
    bool valid;
  } cases[] = {
      {"110108199003071238", true},   {"110108199003071239", false},  // wrong check character
      {"11010820100606042X", true},                                   // r = 2 gives X
      {"11010820100606042x", true},                                   // in either case
      {"11010820100606042Xx", false},                                 // one character too many
      {"11010819900307123", false},                                   // too short
      {"1101081990030712a8", false},                                  // a letter among the digits
      {"110108199002311236", false},  // 31 February, though its check character is right
  };
  for (const Case& c : cases) EXPECT_EQ(IdCard::HasValidForm(c.number), c.valid) << c.number;
}

TEST(IdCard, BirthDateKeepsItsZeros) {
  EXPECT_EQ(IdCard::GetDate("11010820080517042X"), "2008-05-17");
  EXPECT_EQ(IdCard::GetDate("110108080517042"), "1908-05-17");
  EXPECT_EQ(IdCard::GetDate("12345"), " ");
}

TEST(IdCard, EighteenYearsOfDaysAreStillAMinor) {
  const DateTime born = *DateTime::Make(2008, 5, 17, 23, 59, 59);
  EXPECT_TRUE(IdCard::IsMinor("2008-05-17", born.AddDays(6570)));
  EXPECT_FALSE(IdCard::IsMinor("2008-05-17", born.AddDays(6571)));
}

TEST(IdCard, MinorsPlayOnlyInTheWeekendHourAndForAnHour) {
  struct Case {
    DateTime now;
    int counted;
    bool plays;
  } cases[] = {
      {*DateTime::Make(2026, 6, 13, 20, 30), 10, true},   // Saturday 20:30
      {*DateTime::Make(2026, 6, 13, 21, 0), 10, false},   // Saturday 21:00
      {*DateTime::Make(2026, 6, 16, 20, 30), 10, false},  // Tuesday 20:30
      {*DateTime::Make(2026, 6, 12, 20, 10), 60, true},   // Friday, the 60th minute
      {*DateTime::Make(2026, 6, 12, 20, 10), 61, false},  // Friday, the 61st
      {*DateTime::Make(2026, 6, 14, 20, 59), 1, true},    // Sunday
  };
  for (const Case& c : cases)
    EXPECT_EQ(IdCard::MinorMayPlay(c.now, c.counted), c.plays) << c.now.ToIso() << " " << c.counted;
}

}  // namespace
}  // namespace knoll::test
