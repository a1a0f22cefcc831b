#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

class Camera;

/// Drags the hill's camera with one finger and zooms it with two or with the wheel.
class PinchForCamera : public Component {
 public:
  /// How far the size moves for each pixel the fingers come together or apart.
  static constexpr float kPinchRate = 0.01f;

  glm::vec3 touchStart{0, 0, 0};
  float zoomOutMin = 6;
  float zoomOutMax = 8;
  float prevMagnitude = 0, currentMagnitude = 0, difference = 0;

  void Step() override { CameraStep(); }

 protected:
  virtual void CameraStep();
  /// The orthographic size moves against the increment and stays within the zoom bounds.
  void Zoom(float increment);
  Camera* Cam() const;
};

/// The size after a zoom by that increment: fingers moving apart make it smaller.
float ZoomedSize(float size, float increment, float zoomOutMin, float zoomOutMax);

}  // namespace knoll
