#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace knoll {

/// An orthographic view of the world from its object's position. The first active camera is the main one.
class Camera : public Component {
 public:
  /// Half the visible height, in world units.
  float size = 5;
  Color background{0, 0, 0, 1};

  /// The main camera of the world, or null.
  static Camera* Main(World& world);

  /// Screen pixels (bottom left, y up) per world unit.
  float PixelsPerUnit() const;
  /// Half the visible width in world units.
  float HalfWidth() const;
  glm::vec2 WorldToScreen(glm::vec3 world) const;
  /// The world point under a screen pixel, in the plane z = 0: the camera's own z plays no part.
  glm::vec3 ScreenToWorld(glm::vec2 screen) const;

  void Activated() override;
  void Deactivated() override;
};

}  // namespace knoll
