/*
 * Drives the sails from one endless routine that steps the angle and the speed together.
 * StopRatate changes the same speed from outside, and the routine carries on from the new value.
 */
#include "sky/Windmill_Rotate.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

float Draw(int lo, int hi) {
  return static_cast<float>(Platform().random->Integer(lo, hi));
}

}  // namespace

void Windmill_Rotate::Started() {
  StartRoutine(Turn());
}

void Windmill_Rotate::StopRatate() {
  speed = std::clamp(speed - 50, 0.0f, kMaxSpeed);
}

Routine Windmill_Rotate::Turn() {
  bool rising = true;
  float peak = Draw(20, 500);
  float floor = Draw(0, 10);
  co_await GameSeconds(Draw(2, 10));
  const auto step = static_cast<float>(EngineTime::kFixedDelta);
  for (;;) {
    co_await NextFixedStep();
    // The sails turn clockwise, about the axis that points away from the viewer.
    object().SetLocalRotation(object().LocalRotation() - speed * step);
    if (rising) {
      speed += kRise * step;
      // From 0 to a peak of 100 takes about two seconds, and the fall back about four.
      if (speed > peak) {
        rising = false;
        peak = Draw(20, 500);
      }
    } else {
      speed -= kFall * step;
      if (speed < floor) {
        rising = true;
        floor = Draw(0, 10);
        // The wait holds up the whole loop, so the sails stand still until it ends.
        co_await GameSeconds(Draw(2, 20));
      }
    }
  }
}

}  // namespace knoll
