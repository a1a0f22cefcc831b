#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/store/DateTime.h"
#include "platform/store/Json.h"

namespace knoll {

/// One day's reservation of clock hours, or the hours of one reservation day already received. A slot
/// holds a clock hour 0 to 23 while it is open; every negative value is a marker with nothing to deliver.
struct CardRecord {
  static constexpr int kSlots = 3;
  // The markers of a slot.
  static constexpr int kFreed = -66;           // freed by cancelling its hour
  static constexpr int kFoundAdmitted = -88;   // received already when the record joined the waiting list
  static constexpr int kSettled = -886;        // settled in this run, or the dropped slot of a repeat
  static constexpr int kFoundAtStart = -5166;  // received already when the waiting list was gone through

  platform::DateTime my_date;  // UTC+8
  std::array<int, kSlots> reserved_hours{-1, -2, -3};
  bool reserved_but_not_get_card = true;

  CardRecord() = default;
  CardRecord(platform::DateTime date, std::array<int, kSlots> hours) : my_date(date), reserved_hours(hours) {}
};

using GotRecords = std::vector<CardRecord>;

inline bool IsOpenSlot(int slot) {
  return slot >= 0 && slot <= 23;
}
/// Both times fall on the same calendar day.
inline bool SameDay(const platform::DateTime& a, const platform::DateTime& b) {
  return a.Date() == b.Date();
}

/// The index of the first slot holding `value`, or -1.
int FirstSlotOf(const CardRecord& record, int value);
/// The index of the first negative slot, or -1.
int FirstNegativeSlot(const CardRecord& record);

/// A record still owes a card: it is dated no more than 30 days after the trusted time and holds an open
/// slot.
bool CheckCardRecordIsValid(const CardRecord& record, const platform::DateTime& trusted);

/// The hour of that reservation day was received: the newest of the last 7 got-records of that day holds
/// it, or has no free slot left.
bool CheckIfHaveThisCard(const GotRecords& got, const platform::DateTime& date, int hour);

/// Notes the hour as received: into the first free slot of the newest of the last 7 got-records of that
/// day, or a new record. Returns whether the records changed.
bool NoteHaveGotThisCard(GotRecords& got, const platform::DateTime& date, int hour);

/// The record saved under the key in the main document; nothing when it is missing or damaged.
std::optional<CardRecord> SavedCardRecord(std::string_view key);

void to_json(platform::Json& json, const CardRecord& record);
void from_json(const platform::Json& json, CardRecord& record);

}  // namespace knoll
