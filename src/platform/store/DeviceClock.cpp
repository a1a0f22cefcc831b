/*
 * Both clocks start from a UTC time and derive local time and zone offset from it through the time
 * zone functions; the simulated one changes only through `Advance` and `Set`.
 */
#include "platform/store/DeviceClock.h"

#include "platform/store/TimeZone.h"

namespace knoll::platform {

using namespace std::chrono;

DateTime SystemClock::UtcNow() const {
  return FromSystemTime(time_point_cast<milliseconds>(system_clock::now()));
}

DateTime SystemClock::LocalNow() const {
  return LocalFromUtc(UtcNow());
}

seconds SystemClock::ZoneOffset() const {
  return ZoneOffsetAt(UtcNow());
}

SimulatedClock::SimulatedClock(DateTime local) : utc_(UtcFromLocal(local)) {}

DateTime SimulatedClock::LocalNow() const {
  return LocalFromUtc(utc_);
}

seconds SimulatedClock::ZoneOffset() const {
  return ZoneOffsetAt(utc_);
}

void SimulatedClock::Advance(double seconds) {
  // Moves the UTC time, so the amount is elapsed time even where local time jumps. `AddSeconds`
  // stops at the calendar's ends and ignores a NaN.
  utc_ = utc_.AddSeconds(seconds);
}

void SimulatedClock::Set(DateTime local) {
  utc_ = UtcFromLocal(local);
}

}  // namespace knoll::platform
