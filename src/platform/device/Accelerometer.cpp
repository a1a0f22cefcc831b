/*
 * Holds the first accelerometer that SDL can open and turns its readings into tilt.
 */
#include "platform/device/Accelerometer.h"

#include <SDL.h>

#include <algorithm>

namespace knoll::platform {
namespace {

float AsTiltAxis(float acceleration) {
  // An upright phone's +9.8 becomes about -1; a shake reading -20 would give about 2 and is held
  // at 1.
  return std::clamp(-acceleration / SDL_STANDARD_GRAVITY, -1.0f, 1.0f);
}

}  // namespace

Tilt TiltFromAcceleration(float x, float y) {
  return {AsTiltAxis(x), AsTiltAxis(y)};
}

Accelerometer::Accelerometer() {
  for (int index = 0; index < SDL_NumSensors(); ++index) {
    if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_ACCEL) {
      sensor_ = SDL_SensorOpen(index);
      // A sensor that fails to open is passed over for the next one.
      if (sensor_) return;
    }
  }
}

Accelerometer::~Accelerometer() {
  if (sensor_) SDL_SensorClose(sensor_);
}

std::optional<Tilt> Accelerometer::Read() const {
  float values[3] = {};
  if (!sensor_ || SDL_SensorGetData(sensor_, values, 3) != 0) return std::nullopt;
  return TiltFromAcceleration(values[0], values[1]);
}

}  // namespace knoll::platform
