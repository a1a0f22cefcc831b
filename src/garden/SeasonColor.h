#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace knoll {

/// Tints its sprite with the colour of the season, once, when it starts. At night a night tint owns the
/// colour, so it then leaves a sprite that has one alone.
class SeasonColor : public Component {
 public:
  std::vector<Color> FourSeasonsFromSpring;

  void Started() override;
  virtual void ChangeSprite();
};

}  // namespace knoll
