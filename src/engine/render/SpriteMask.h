#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

/// A rectangle of the world, centred on its object and scaled with it, inside or outside of which the
/// sprites that ask for it are visible. It is not drawn itself.
class SpriteMask : public Component {
 public:
  SpriteMask() = default;
  explicit SpriteMask(glm::vec2 rectSize) : size(rectSize) {}

  glm::vec2 size{1, 1};

  /// The lower-left and upper-right corners in the world.
  void WorldBounds(glm::vec2& low, glm::vec2& high) const;

  void Activated() override;
  void Deactivated() override;
};

}  // namespace knoll
