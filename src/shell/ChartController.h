#pragma once

#include "engine/Component.h"

namespace knoll {

/// On a speaker: each time it is shown, the speech box follows it with an offset, once there is a box.
class ChartController : public Component {
 public:
  static constexpr double kRetry = 1;

  float offsetX = 0, offsetY = 0;

  void Activated() override { Follow(); }

 private:
  void Follow();
};

}  // namespace knoll
