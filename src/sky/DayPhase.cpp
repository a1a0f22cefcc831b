/*
 * Compares the whole hour with the two limits by exact equality, so a fractional sunrise or sunset
 * gives no transition.
 */
#include "sky/DayPhase.h"

namespace knoll {

DayPhase PhaseAt(int hour, float sunrise, float sunset, bool day) {
  const auto h = static_cast<float>(hour);
  if (h < sunrise) return DayPhase::night;
  if (h == sunrise && !day) return DayPhase::sunrise;
  if (h < sunset) return DayPhase::day;
  if (h == sunset && day) return DayPhase::sunset;
  return DayPhase::night;
}

}  // namespace knoll
