/*
 * Checks the rules for reserved card hours: which hours of a day count as received, how a receipt
 * is noted, when a reservation still owes cards, and how it is saved. A record has a date and
 * three slots. Hours 0 to 23 are real, and negative numbers mark slots without an open hour. Hours
 * are counted in UTC+8 and turned into the player's clock only for display and arrival.
 */
#include <gtest/gtest.h>

#include "collection/CardRecord.h"
#include "collection/HourButton.h"
#include "collection/ShowReservedHours.h"

namespace knoll {
namespace {

using platform::DateTime;

const DateTime kDay = *DateTime::Make(2026, 6, 14, 9, 30);

CardRecord Got(DateTime day, std::array<int, 3> hours) {
  return CardRecord(day, hours);
}

TEST(CardRecordTest, AHourIsReceivedWhenTheNewestRecordOfItsDayHoldsItOrIsFull) {
  const DateTime other = kDay.AddDays(-1);
  struct Case {
    const char* what;
    GotRecords got;
    int hour;
    bool received;
  };
  // In the last case the record holding hour 9 is the oldest of eight, one beyond the seven that
  // are searched.
  const Case cases[] = {
      {"no record of the day", {Got(other, {9, -2, -3})}, 9, false},
      {"held", {Got(kDay, {7, 9, -3})}, 9, true},
      {"not held, a slot free", {Got(kDay, {7, -2, -3})}, 9, false},
      {"a full day counts as received", {Got(kDay, {1, 2, 3})}, 9, true},
      {"the newest of the day decides", {Got(kDay, {9, -2, -3}), Got(kDay, {1, -2, -3})}, 9, false},
      {"only the last seven are searched",
       {Got(kDay, {9, -2, -3}), Got(other, {1, -2, -3}), Got(other, {1, -2, -3}), Got(other, {1, -2, -3}),
        Got(other, {1, -2, -3}), Got(other, {1, -2, -3}), Got(other, {1, -2, -3}), Got(other, {1, -2, -3})},
       9,
       false},
  };
  // Five hours later is 14:30 on the same day, so the match must go by date and not by time.
  for (const Case& c : cases)
    EXPECT_EQ(CheckIfHaveThisCard(c.got, kDay.AddHours(5), c.hour), c.received) << c.what;
}

TEST(CardRecordTest, NotingFillsAFreeSlotOfTheDayOrAppendsARecord) {
  // The slots with -2 and -3 are free and fill from the left: 9, then 10. The next hour, 11, finds
  // the record full and starts a second one for the same day.
  GotRecords got{Got(kDay, {7, -2, -3})};
  EXPECT_TRUE(NoteHaveGotThisCard(got, kDay, 9));
  // Noting an hour twice returns false and must not use up another slot.
  EXPECT_FALSE(NoteHaveGotThisCard(got, kDay, 9));
  EXPECT_TRUE(NoteHaveGotThisCard(got, kDay, 10));
  ASSERT_EQ(got.size(), 1u);
  EXPECT_EQ(got[0].reserved_hours, (std::array<int, 3>{7, 9, 10}));

  EXPECT_TRUE(NoteHaveGotThisCard(got, kDay, 11));
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].reserved_hours, (std::array<int, 3>{11, -2, -3}));
  EXPECT_TRUE(CheckIfHaveThisCard(got, kDay, 11));
}

TEST(CardRecordTest, ARecordOwesCardsWhileAnHourIsOpenAndItIsNotFarAhead) {
  const DateTime trusted = kDay;
  // One open hour is enough, here 23. Hour 0 is valid too, while 24 is not. A date may lie 30 days
  // ahead of the trusted time, but not 31.
  EXPECT_TRUE(CheckCardRecordIsValid(Got(kDay, {-66, 23, -3}), trusted));
  EXPECT_TRUE(CheckCardRecordIsValid(Got(kDay.AddDays(30), {0, -2, -3}), trusted));
  EXPECT_FALSE(CheckCardRecordIsValid(Got(kDay.AddDays(31), {0, -2, -3}), trusted));
  EXPECT_FALSE(CheckCardRecordIsValid(Got(kDay, {-66, -886, -5166}), trusted));
  EXPECT_FALSE(CheckCardRecordIsValid(Got(kDay, {24, -2, -3}), trusted));
}

TEST(CardRecordTest, ARecordIsSavedWithItsNamesInOrderAndReadBack) {
  const CardRecord record(kDay, {5, -66, 14});
  const platform::Json json = record;
  // The dump is compared as text, so the order of the keys is fixed along with their names.
  EXPECT_EQ(
      json.dump(),
      R"({"my_date":"2026-06-14T09:30:00","reserved_hours":[5,-66,14],"reserved_but_not_get_card":true})");
  const CardRecord back = json.get<CardRecord>();
  EXPECT_EQ(back.my_date, kDay);
  EXPECT_EQ(back.reserved_hours, record.reserved_hours);
  // The date is no date and the list has one hour instead of three; reading must throw, not return
  // a half-filled record.
  EXPECT_THROW(platform::Json::parse(R"({"my_date":"x","reserved_hours":[1]})").get<CardRecord>(),
               std::exception);
}

TEST(CardRecordTest, ACardComesOnThePlayersClockTheDayAfterItsReservation) {
  using std::chrono::hours;
  using std::chrono::minutes;
  struct Case {
    std::chrono::seconds offset;
    int hour;
    const char* clock;
    DateTime arrival;
  };
  // Local time is the hour minus 8 plus the offset, on the day after the reservation in UTC+8.
  // Hour 3 at offset 0: 03:00 on 15 June less eight hours is 19:00 on 14 June. Hour 0 at 5:30:
  // 16:00 UTC on the 14th, so 21:30 there.
  const Case cases[] = {
      {hours(8), 14, "14:00", *DateTime::Make(2026, 6, 15, 14)},
      {hours(0), 14, "06:00", *DateTime::Make(2026, 6, 15, 6)},
      {hours(0), 3, "19:00", *DateTime::Make(2026, 6, 14, 19)},
      {hours(-5), 9, "20:00", *DateTime::Make(2026, 6, 14, 20)},
      {hours(5) + minutes(30), 0, "21:30", *DateTime::Make(2026, 6, 14, 21, 30)},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(LocalClockText(c.hour, c.offset), c.clock) << c.hour;
    EXPECT_EQ(LocalArrival(kDay, c.hour, c.offset), c.arrival) << c.hour;
  }
  const CardRecord reservation(kDay, {14, -66, 3});
  // The slot with -66 gives no text, and the others keep the order of their slots, so the later
  // arrival comes first here.
  EXPECT_EQ(ArrivalTexts(reservation, kDay, hours(0)),
            (std::vector<std::string>{"6/15 06:00", "6/14 19:00"}));
}

}  // namespace
}  // namespace knoll
