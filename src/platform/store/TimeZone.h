#pragma once

#include <chrono>

#include "platform/store/DateTime.h"

namespace knoll::platform {

/// How far the zone of TZ lies ahead of UTC at the given UTC time, daylight saving included.
std::chrono::seconds ZoneOffsetAt(DateTime utc);

/// The wall-clock time of the zone of TZ at the given UTC time.
DateTime LocalFromUtc(DateTime utc);

/// The UTC time at which the zone of TZ shows the given wall-clock time. A time that the zone skips
/// when its clocks go forward is read with the offset from before the change; a time that it shows
/// twice is taken at its first showing.
DateTime UtcFromLocal(DateTime local);

/// The same instant as a count from 1970-01-01 00:00:00 UTC, and back.
std::chrono::sys_time<std::chrono::milliseconds> AsSystemTime(DateTime utc);
DateTime FromSystemTime(std::chrono::sys_time<std::chrono::milliseconds> instant);

}  // namespace knoll::platform
