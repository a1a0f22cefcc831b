#pragma once

#include "engine/Component.h"

namespace knoll {

/// Turns its object about the view axis.
class Rotate : public Component {
 public:
  /// Degrees per second.
  float speed = 1;

  void Step() override;
};

}  // namespace knoll
