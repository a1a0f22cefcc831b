#pragma once

#include <glm/glm.hpp>

#include "engine/Event.h"
#include "sky/Drop.h"

namespace knoll {

/// One snowflake: it drifts down, spinning, and the phone's sideways tilt steers it.
class SnowDrop : public Drop {
 public:
  static constexpr double kRestSeconds = 2;

  float v = 0.5f;
  float scale = 1;
  /// Spin in degrees per fixed step.
  glm::vec3 rotate{0, 0, 1};
  glm::vec3 dire{0, -1, 0};

  void Created() override;
  void Started() override;
  void FixedStep() override;
  void FitRaindrop(int rainAmount, int layerID) override;

  /// The clouds go away: the flake fades and waits a minute or more before it may fall again.
  void Sunny();

 private:
  void Restart();
  void EndFall();

  Subscription sunny_;
};

}  // namespace knoll
