/*
 * Works out the moon's phase, its hours and its place from the date alone, with no state kept. The
 * results feed one another: the phase gives the rise, the rise gives the set, and both give the
 * window around a moment.
 */
#include "garden/MoonRules.h"

#include <cmath>

namespace knoll {
namespace {

constexpr double kSynodicMonth = 29.53059;
constexpr int kPhases = 12;
constexpr float kNewMoonRise = 6, kHoursPerPhase = 2;
constexpr int kLastMorningPhase = 8;
constexpr float kHoursUp = 12, kDay = 24;
constexpr double kDegreesPerHour = 30;
constexpr double kRadians = 3.141592653589793 / 180;

platform::DateTime FirstNewMoon() {
  return *platform::DateTime::Make(2021, 2, 12, 6, 0, 0);
}

}  // namespace

int MoonIndex(platform::DateTime nd) {
  const double d = nd.DaysSince(FirstNewMoon()) / kSynodicMonth;
  const double f = d - std::trunc(d);
  // Rounds to the nearest phase: half a month gives 6.5 and so 6, while 0.97 gives 12.14, and that
  // 12 is the next new moon, 0.
  int index = static_cast<int>(std::trunc(f * kPhases + 0.5));
  if (index > kPhases - 1) index = 0;
  return index;
}

float MoonUpTime(int moonIndex) {
  const float hours = kHoursPerPhase * static_cast<float>(moonIndex);
  // Phase 8 rises at 6 + 16 = 22; phase 9 would reach 24 and becomes 18 - 18 = 0.
  return moonIndex <= kLastMorningPhase ? kNewMoonRise + hours : hours - (kDay - kNewMoonRise);
}

float MoonDownTime(float upTime) {
  const float down = upTime + kHoursUp;
  // A rise at 22 sets at 34 - 24 = 10. Exactly 24 stays, so that a rise at 12 still comes before
  // its set on the same date.
  return down > kDay ? down - kDay : down;
}

MoonWindow MoonWindowAt(platform::DateTime now, float upTime, float downTime) {
  const platform::DateTime today = now.Date();
  MoonWindow window{today.AddHours(upTime), today.AddHours(downTime)};
  // Up at 22 and down at 10: at 3 o'clock the window began yesterday, at 15 it is the coming
  // night's and ends tomorrow.
  if (upTime >= downTime) {
    if (static_cast<float>(now.Hour()) < downTime)
      window.begin = window.begin.AddDays(-1);
    else
      window.end = window.end.AddDays(1);
  }
  return window;
}

glm::vec3 MoonPlace(double hoursUp, float radius) {
  const double theta = hoursUp * kDegreesPerHour * kRadians;
  // At 0 hours this is the lowest point, at 3 the left, at 6 the top, and at 12 the lowest again.
  return {-radius * static_cast<float>(std::sin(theta)), -radius * static_cast<float>(std::cos(theta)), 0};
}

}  // namespace knoll
