/*
 * These tests fix the calendar rules of the date type: which moments exist, how sums carry and
 * saturate, and which one text form is read back. Expected values are built from plain fields by a
 * small helper, so a sum is compared with a date a reader can check by hand. Years run from 1 to
 * 9999, and the smallest moment also serves as the zero date.
 */
#include "platform/store/DateTime.h"

#include <gtest/gtest.h>

#include <limits>

namespace knoll::platform {
namespace {

// An invalid date makes value() throw, so a mistyped expectation fails the test instead of
// comparing against some other date.
DateTime At(int year, int month, int day, int hour = 0, int minute = 0, int second = 0, int millisecond = 0) {
  return DateTime::Make(year, month, day, hour, minute, second, millisecond).value();
}

TEST(DateTime, DefaultIsTheZeroDate) {
  const DateTime zero;
  EXPECT_TRUE(zero.IsZero());
  EXPECT_EQ(zero, DateTime::Min());
  EXPECT_EQ(zero.ToIso(), "0001-01-01T00:00:00");
  EXPECT_EQ(zero.Year(), 1);
  EXPECT_EQ(zero.Month(), 1);
  EXPECT_EQ(zero.Day(), 1);
}

TEST(DateTime, FieldsAndDayOfWeek) {
  const DateTime time = At(2026, 6, 15, 10, 5, 7, 250);
  EXPECT_EQ(time.Year(), 2026);
  EXPECT_EQ(time.Month(), 6);
  EXPECT_EQ(time.Day(), 15);
  EXPECT_EQ(time.Hour(), 10);
  EXPECT_EQ(time.Minute(), 5);
  EXPECT_EQ(time.Second(), 7);
  EXPECT_EQ(time.Millisecond(), 250);
  EXPECT_EQ(time.DayOfWeek(), 1);  // a Monday
  // Days of the week count from Sunday as 0, so Saturday is 6.
  EXPECT_EQ(At(2026, 6, 14).DayOfWeek(), 0);
  EXPECT_EQ(time.Date(), At(2026, 6, 15));
}

TEST(DateTime, MakeRefusesMomentsThatDoNotExist) {
  struct Case {
    int year, month, day, hour, minute, second, millisecond;
  };
  // Each case has a single field out of range, or a day the month lacks, so a missing check on one
  // field cannot hide behind another. The leap day below shows that 29 February is not refused as
  // such.
  for (const Case c :
       {Case{2021, 2, 30, 0, 0, 0, 0}, Case{2021, 13, 1, 0, 0, 0, 0}, Case{2021, 0, 1, 0, 0, 0, 0},
        Case{0, 1, 1, 0, 0, 0, 0}, Case{10000, 1, 1, 0, 0, 0, 0}, Case{2021, 1, 1, 24, 0, 0, 0},
        Case{2021, 1, 1, 0, 60, 0, 0}, Case{2021, 1, 1, 0, 0, 60, 0}, Case{2021, 1, 1, 0, 0, 0, 1000},
        Case{2021, 1, -1, 0, 0, 0, 0}})
    EXPECT_FALSE(DateTime::Make(c.year, c.month, c.day, c.hour, c.minute, c.second, c.millisecond))
        << c.year << "-" << c.month << "-" << c.day << " " << c.hour << ":" << c.minute << ":" << c.second;
  EXPECT_TRUE(DateTime::Make(2024, 2, 29));
}

TEST(DateTime, AddsAcrossMonthsYearsAndLeapDays) {
  EXPECT_EQ(At(2024, 2, 28, 12).AddDays(1), At(2024, 2, 29, 12));
  EXPECT_EQ(At(2023, 12, 31, 23, 30).AddHours(1), At(2024, 1, 1, 0, 30));
  EXPECT_EQ(At(2026, 3, 1).AddDays(-1), At(2026, 2, 28));
  // Fractions carry into the smaller fields: 1.5 seconds are one second and 500 milliseconds, and
  // half a day is twelve hours.
  EXPECT_EQ(At(2026, 3, 1).AddSeconds(1.5), At(2026, 3, 1, 0, 0, 1, 500));
  EXPECT_EQ(At(2026, 3, 1).AddDays(0.5), At(2026, 3, 1, 12));
}

TEST(DateTime, AddingSaturatesAtTheEndsOfTheCalendar) {
  const DateTime time = At(2026, 6, 15);
  // The amount is far beyond what an integer count of time could hold, so it has to be bounded
  // before it is converted. A conversion out of range would be undefined behaviour.
  EXPECT_EQ(time.AddDays(1e300), DateTime::Max());
  EXPECT_EQ(time.AddDays(std::numeric_limits<double>::infinity()), DateTime::Max());
  EXPECT_EQ(time.AddDays(-1e300), DateTime::Min());
  // Not-a-number compares false with any bound, so range checks alone would let it through. The
  // rule is that it adds nothing.
  EXPECT_EQ(time.AddDays(std::numeric_limits<double>::quiet_NaN()), time);
  EXPECT_EQ(DateTime::Max().ToIso(), "9999-12-31T23:59:59.999");
}

TEST(DateTime, DifferencesAndOrder) {
  const DateTime early = At(2026, 6, 15, 10);
  const DateTime late = At(2026, 6, 16, 16);
  // From 10:00 to 16:00 on the next day are 30 hours: 30 / 24 = 1.25 days, and 30 * 3600 = 108000
  // seconds, negative when counted from the later moment.
  EXPECT_DOUBLE_EQ(late.DaysSince(early), 1.25);
  EXPECT_DOUBLE_EQ(late.HoursSince(early), 30.0);
  EXPECT_DOUBLE_EQ(early.SecondsSince(late), -108000.0);
  EXPECT_LT(early, late);
  EXPECT_GT(late, early);
}

TEST(DateTime, IsoTextRoundTrips) {
  for (const DateTime time :
       {At(2026, 6, 15, 10), At(1, 1, 1), At(9999, 12, 31, 23, 59, 59, 999), At(2024, 2, 29, 7, 8, 9, 5)})
    EXPECT_EQ(DateTime::FromIso(time.ToIso()), time) << time.ToIso();
  EXPECT_EQ(At(2026, 6, 15, 10).ToIso(), "2026-06-15T10:00:00");
  // Milliseconds are written only when they are not zero, and then as three digits: 5 becomes
  // ".005".
  EXPECT_EQ(At(2026, 6, 15, 10, 0, 0, 5).ToIso(), "2026-06-15T10:00:00.005");
}

TEST(DateTime, IsoReaderRefusesAnythingElse) {
  // The reader takes only the form the writer produces. A missing time, a space for the T, a
  // one-digit month, a zone letter, a short fraction or a sign among the digits is refused, as are
  // well-formed texts that name no real moment.
  for (const char* text :
       {"", "2026-06-15", "2026-06-15 10:00:00", "2026-6-15T10:00:00", "2026-06-15T10:00:00Z",
        "2026-02-30T10:00:00", "2026-06-15T24:00:00", "2026-06-15T10:00:00.5", "+026-06-15T10:00:00",
        "2026-06-15T10:00:0x", "0000-01-01T00:00:00"})
    EXPECT_FALSE(DateTime::FromIso(text)) << text;
}

}  // namespace
}  // namespace knoll::platform
