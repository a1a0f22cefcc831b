#pragma once

#include "engine/Component.h"

namespace knoll {

/// A tool of a test scene: moves its object by the arrow keys (the desktop's tilt), right and up.
class TestMoveCamera : public Component {
 public:
  float speed = 1;

  void Step() override;
};

}  // namespace knoll
