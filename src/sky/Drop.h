#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

namespace platform {
class Random;
}

/// What a drop pool lets fall: a raindrop, a snowflake or a petal. It waits at its start position until the
/// pool lets it go by setting `rainTime`, falls, and clears `rainTime` when it lands.
class Drop : public Component {
 public:
  static constexpr float kBottom = -11;
  static constexpr float kLeftEdge = -5.5f;
  static constexpr float kRightEdge = 6.5f;
  static constexpr float kWrap = 12;

  bool rainTime = false;
  float range = 8;
  glm::vec3 origin{0, 0, 0};
  /// The band of heights where the pool's drops come down: a drop's depth in the view picks its own.
  float landLow = kBottom;
  float landHigh = kBottom;

  /// Sizes and tints the drop for a pool of `rainAmount` drops on the sorting layer `layerID`.
  virtual void FitRaindrop(int rainAmount, int layerID) = 0;

 protected:
  /// Where the drop comes down this fall.
  float landY = kBottom;

  /// Draws a start position around `origin`, spread by `range` across and half of it in depth, and the
  /// height where this fall ends. Returns the depth drawn, from -range to range.
  float StartPosition();
  /// The fall ends: below the hill or at its landing height.
  bool Landed() const;
  /// The fall ended over the river.
  bool OverRiver() const;
};

/// A random point inside the unit sphere.
glm::vec3 InsideUnitSphere(platform::Random& random);

}  // namespace knoll
