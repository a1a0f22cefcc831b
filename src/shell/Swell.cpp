/*
 * Moves the volume in a straight line towards the drawn peak or trough and turns once it has
 * passed it, so it can overshoot by up to one step. Only the limit just passed is drawn again.
 */
#include "shell/Swell.h"

#include "platform/store/Random.h"

namespace knoll {

void Swell::Begin(platform::Random& random) {
  peak = random.Real(kLowestPeak, kHighestPeak);
  trough = random.Real(troughLow, troughHigh);
  rising = true;
}

void Swell::Step(float seconds, platform::Random& random) {
  if (rising) {
    volume += kRisePerSecond * seconds;
    if (volume > peak) {
      rising = false;
      peak = random.Real(kLowestPeak, kHighestPeak);
    }
  } else {
    volume -= kFallPerSecond * seconds;
    if (volume < trough) {
      rising = true;
      trough = random.Real(troughLow, troughHigh);
    }
  }
}

}  // namespace knoll
