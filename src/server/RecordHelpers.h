#pragma once

#include <string>
#include <vector>

#include "platform/store/DateTime.h"
#include "server/wire/Records.h"

namespace knoll {

/// The server's day as year/month/day without leading zeros (2024-05-06 gives 2024/5/6, 2024-12-20T gives
/// 2024/12/20), or "n" when the day holds no '-'.
std::string StandardDay(const Clock& clock);

/// The server's time up to its first ':', or the whole time when it holds none.
std::string Hour(const Clock& clock);

/// The day after the date as YYYY-MM-DD, with the month and day in two digits.
std::string DateToTomorrowString(const platform::DateTime& date);

/// The body of an hour-card request: one reserved hour per pair of the two lists, in order; no hours at all
/// (null on the wire) when the lists differ in length.
CardTime MakeCardTime(const std::vector<platform::DateTime>& dates, const std::vector<int>& hours);

}  // namespace knoll
