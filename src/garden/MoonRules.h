#pragma once

#include <glm/glm.hpp>

#include "platform/store/DateTime.h"

namespace knoll {

/// The moon's twelve phases: 0 the new moon, 6 the full moon; negative before the first new moon counted.
int MoonIndex(platform::DateTime nd);
/// The hour the moon of a phase rises: 6 at the new moon, two hours later for each phase after.
float MoonUpTime(int moonIndex);
/// It sets twelve hours after it rises.
float MoonDownTime(float upTime);

/// When the moon is up around `now`: from the rise to the set, which may lie across midnight.
struct MoonWindow {
  platform::DateTime begin, end;
  bool Contains(platform::DateTime t) const { return begin < t && t < end; }
};
MoonWindow MoonWindowAt(platform::DateTime now, float upTime, float downTime);

/// Where the moon stands on its circle that many hours after rising: below its centre at first, once round
/// in twelve hours.
glm::vec3 MoonPlace(double hoursUp, float radius);

}  // namespace knoll
