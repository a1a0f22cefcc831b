#include "platform/store/TimeZone.h"

#include <ctime>

namespace knoll::platform {

using namespace std::chrono;

sys_time<milliseconds> AsSystemTime(DateTime utc) {
  return sys_time<milliseconds>{utc.TimePoint().time_since_epoch()};
}

DateTime FromSystemTime(sys_time<milliseconds> instant) {
  return DateTime{DateTime::LocalTime{instant.time_since_epoch()}};
}

seconds ZoneOffsetAt(DateTime utc) {
  // The zone is read again each time, so that a change of TZ during the run is followed.
  ::tzset();
  const std::time_t instant =
      static_cast<std::time_t>(floor<seconds>(AsSystemTime(utc)).time_since_epoch().count());
  std::tm civil{};
  if (::localtime_r(&instant, &civil) == nullptr) return seconds{0};
  return seconds{civil.tm_gmtoff};
}

DateTime LocalFromUtc(DateTime utc) {
  return utc.AddSeconds(static_cast<double>(ZoneOffsetAt(utc).count()));
}

DateTime UtcFromLocal(DateTime local) {
  // A zone changes its offset at most once within a day, so the offsets a day before and a day after
  // are the only candidates. The earlier offset wins when both fit (the first showing) and when none
  // does (a skipped time).
  constexpr double kDay = 1.0;
  const auto candidate = [&](DateTime nearby) {
    return local.AddSeconds(-static_cast<double>(ZoneOffsetAt(nearby).count()));
  };
  const DateTime before = candidate(local.AddDays(-kDay));
  const DateTime after = candidate(local.AddDays(kDay));
  if (LocalFromUtc(before) != local && LocalFromUtc(after) == local) return after;
  return before;
}

}  // namespace knoll::platform
