#pragma once

#include "engine/Component.h"

namespace knoll {

/// Turns its object steadily, as the rolling decorations of the loading cover do while enabled.
class Rotation : public Component {
 public:
  /// Degrees per second of game time; positive turns anticlockwise.
  float degreesPerSecond = -90;

  void Step() override;
};

}  // namespace knoll
