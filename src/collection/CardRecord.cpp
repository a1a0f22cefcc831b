/*
 * Tells whether a reserved hour still owes a card and notes the hours already received.
 * CheckIfHaveThisCard and NoteHaveGotThisCard pick their record through the same search, so an
 * hour noted by one is found by the other. In both, a negative slot counts as free.
 */
#include "collection/CardRecord.h"

#include <algorithm>

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/SaveStore.h"

namespace knoll {
namespace {

constexpr double kMostDaysAhead = 30;
constexpr std::size_t kSearchedRecords = 7;

/// The newest of the last 7 got-records of that day, or null.
template <class Records>
auto NewestOfDay(Records& got, const platform::DateTime& date) -> decltype(&got.front()) {
  // The walk goes back from the end of the list: with 10 records it looks at indexes 9 down to 3.
  // The smaller of the two sizes keeps the index from falling below 0 in a short list.
  const std::size_t searched = std::min(got.size(), kSearchedRecords);
  for (std::size_t i = 0; i < searched; ++i) {
    auto& record = got[got.size() - 1 - i];
    if (SameDay(record.my_date, date)) return &record;
  }
  return nullptr;
}

}  // namespace

int FirstSlotOf(const CardRecord& record, int value) {
  const auto& slots = record.reserved_hours;
  const auto it = std::find(slots.begin(), slots.end(), value);
  return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

int FirstNegativeSlot(const CardRecord& record) {
  const auto& slots = record.reserved_hours;
  const auto it = std::find_if(slots.begin(), slots.end(), [](int slot) { return slot < 0; });
  return it == slots.end() ? -1 : static_cast<int>(it - slots.begin());
}

bool CheckCardRecordIsValid(const CardRecord& record, const platform::DateTime& trusted) {
  // Only the future is bounded; a day in the past passes as long as it holds an open slot.
  if (record.my_date.DaysSince(trusted) > kMostDaysAhead) return false;
  return std::any_of(record.reserved_hours.begin(), record.reserved_hours.end(), IsOpenSlot);
}

bool CheckIfHaveThisCard(const GotRecords& got, const platform::DateTime& date, int hour) {
  const CardRecord* record = NewestOfDay(got, date);
  if (!record) return false;
  // A full record answers for its whole day: {9, 12, 18} gives true for 20 as well.
  return FirstSlotOf(*record, hour) >= 0 || FirstNegativeSlot(*record) < 0;
}

bool NoteHaveGotThisCard(GotRecords& got, const platform::DateTime& date, int hour) {
  CardRecord* record = NewestOfDay(got, date);
  if (record && FirstSlotOf(*record, hour) >= 0) return false;
  if (record && FirstNegativeSlot(*record) >= 0) {
    // Noting 12 in {9, -2, -3} gives {9, 12, -3}.
    record->reserved_hours[static_cast<std::size_t>(FirstNegativeSlot(*record))] = hour;
    return true;
  }
  got.emplace_back(date, std::array<int, CardRecord::kSlots>{hour, -2, -3});
  return true;
}

std::optional<CardRecord> SavedCardRecord(std::string_view key) {
  const platform::Json json = Platform().store->Get(key, platform::SaveStore::kMainDocument);
  // A missing record is an ordinary case and is not logged, unlike a damaged one.
  if (json.is_null()) return std::nullopt;
  try {
    return json.get<CardRecord>();
  } catch (const std::exception& error) {
    platform::Log(std::string("预约记录损坏：") + error.what());
    return std::nullopt;
  }
}

void to_json(platform::Json& json, const CardRecord& record) {
  json = platform::Json::object();
  json["my_date"] = record.my_date;
  json["reserved_hours"] = record.reserved_hours;
  json["reserved_but_not_get_card"] = record.reserved_but_not_get_card;
}

void from_json(const platform::Json& json, CardRecord& record) {
  record.my_date = json.at("my_date").get<platform::DateTime>();
  record.reserved_hours = json.at("reserved_hours").get<std::array<int, CardRecord::kSlots>>();
  // A record saved without this field counts as not yet received.
  record.reserved_but_not_get_card = json.value("reserved_but_not_get_card", true);
}

}  // namespace knoll
