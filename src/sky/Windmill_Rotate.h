#pragma once

#include "engine/Component.h"

namespace knoll {

/// Turns the windmill's sails in gusts: the speed rises to a random peak, falls to a random floor, rests,
/// and rises again.
class Windmill_Rotate : public Component {
 public:
  static constexpr float kRise = 50;  // degrees per second, each second
  static constexpr float kFall = 25;
  static constexpr float kMaxSpeed = 200;

  /// Degrees per second (scene data).
  float speed = 0;

  void Started() override;
  /// Lowers the speed by 50, kept within 0..200.
  void StopRatate();

 private:
  Routine Turn();
};

}  // namespace knoll
