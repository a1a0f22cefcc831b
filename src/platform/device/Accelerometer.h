#pragma once

#include <optional>

#include "platform/device/InputEvent.h"

struct _SDL_Sensor;

namespace knoll::platform {

/// The tilt that an acceleration reading in SDL's terms gives: SDL reports metres a second squared pointing
/// away from the ground (an upright phone reads y +9.8), the game wants gravity's direction in units of g.
Tilt TiltFromAcceleration(float x, float y);

/// The device's first accelerometer, where it has one. Needs SDL's sensor subsystem.
class Accelerometer {
 public:
  Accelerometer();
  ~Accelerometer();
  Accelerometer(const Accelerometer&) = delete;
  Accelerometer& operator=(const Accelerometer&) = delete;

  /// The latest reading, or nothing on a device without an accelerometer.
  std::optional<Tilt> Read() const;

 private:
  _SDL_Sensor* sensor_ = nullptr;
};

}  // namespace knoll::platform
