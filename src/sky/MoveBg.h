#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// Moves the far layers of the land with a damped parallax as the camera pans: further layers follow more
/// of the camera's sideways motion, and the last two move against its vertical motion.
class MoveBg : public Component {
 public:
  /// The screen ratio, width to height, at which the reduction factor stays as set.
  static constexpr float kReferenceRatio = 0.46205357f;
  static constexpr float kMaxShift = 30;

  std::vector<Ref<Object>> backgrounds;
  std::vector<glm::vec3> backgroundOrigins;
  float parallaxScale = 1;
  float parallaxReductionFactor = 1.25f;
  float smoothing = 0.1f;

  void Created() override;
  void Started() override;
  void LateStep() override;

 private:
  Ref<Object> cam_;
  glm::vec3 previousCamPos_{0, 0, 0};
};

/// Where layer i of n wants to be when the camera moved by `pan`, clamped to ±30 about its origin.
glm::vec3 ParallaxTarget(glm::vec3 layer, glm::vec3 origin, glm::vec2 pan, float reduction, int i, int n);

/// The reduction factor corrected for a screen of that width-to-height ratio.
float ReductionForScreen(float factor, float widthOverHeight);

}  // namespace knoll
