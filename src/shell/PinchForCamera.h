#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/input/InputSystem.h"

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

  void Step() override { CameraStep(); }

 protected:
  virtual void CameraStep();
  /// The orthographic size moves against the increment and stays within the zoom bounds.
  void Zoom(float increment);
  Camera* Cam() const;
};

/// The fingers that touch now, in the order they went down.
std::vector<const Finger*> TouchingFingers(const InputSystem& input);

/// How the distance between two fingers changed since the last frame, in pixels: positive when they part.
float SpreadChange(const Finger& zero, const Finger& one);

/// The size after a zoom by that increment: fingers moving apart make it smaller.
float ZoomedSize(float size, float increment, float zoomOutMin, float zoomOutMax);

}  // namespace knoll
