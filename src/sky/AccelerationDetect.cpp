/*
 * Each step reads the tilt's y: a tilt above 0.1 stamps the time, and one below -0.2 within five
 * seconds raises PetalJump. Stamped at 20 s and back at 21.5 s, it reports 1.5.
 */
#include "sky/AccelerationDetect.h"

#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "shell/BlackModeState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr float kTiltedAway = 0.1f;
constexpr float kTiltedBack = -0.2f;

}  // namespace

void AccelerationDetect::Started() {
  Later("petalday", kPetalDayCheck, [this] {
    if (!WeatherStatics().petalday) SetEnabled(false);
  });
}

void AccelerationDetect::Step() {
  const InputSystem* input = InputSystem::Of(world());
  if (!input || Statics<BlackModeState>().blackMode) return;
  const float y = input->Tilt().y;
  const double now = world().Time().game;
  // A stamp under five seconds old is kept, so holding the tilt does not restart the measurement.
  if (y > kTiltedAway && now - time > kGestureSeconds) {
    time = now;
    return;
  }
  if (y < kTiltedBack && now - time < kGestureSeconds) {
    Statics<AccelerationDetectState>().PetalJump.Raise(static_cast<float>(now - time));
    time = 0;
  }
}

}  // namespace knoll
