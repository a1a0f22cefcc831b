#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// Watches for a tilt of the phone one way and back within five seconds on a petal day, and tells the
/// petals how long it took.
class AccelerationDetect : public Component {
 public:
  static constexpr double kPetalDayCheck = 10;
  static constexpr double kGestureSeconds = 5;

  /// Game time when the tilt began.
  double time = 0;

  void Started() override;
  void Step() override;
};

/// The tilt gesture's notice, with its duration in seconds.
struct AccelerationDetectState {
  Event<float> PetalJump;
};

}  // namespace knoll
