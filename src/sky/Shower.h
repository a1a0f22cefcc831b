#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// A passing shower: its clouds slide in from one side, it rains for a while, and the sky clears. Its
/// object stays hidden between showers.
class Shower : public Component {
 public:
  static constexpr int kRainPeriod = 120;
  static constexpr float kCloudsAway = 20;
  static constexpr double kFinishDelay = 120;
  static constexpr double kWinterFinishDelay = 1000;

  // Scene data: what the shower shows, its clouds, the drop pools it starts, and the clouds' speed.
  std::vector<Ref<Object>> sky;
  std::vector<Ref<Object>> clouds;
  std::vector<glm::vec3> cloudsOrigin;
  Ref<Object> rainAllInOne;
  float speed = 4;

  /// The clouds have arrived.
  bool stop = false;
  /// A shower is under way, from its start until its finish.
  bool rainning = false;
  int rainPeriod = kRainPeriod;

  void Created() override;
  void Activated() override;
  void FixedStep() override;

  /// Starts a shower, or lengthens the one under way by two minutes.
  void ManualRain();
  void StopRain();
  void Finish();

 private:
  Routine WaitToStopRain();
};

}  // namespace knoll
