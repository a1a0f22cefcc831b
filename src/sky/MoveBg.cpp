/*
 * Shifts the background layers by the camera's movement since the last late step. Created records
 * each layer's origin and fits the reduction factor to the screen, Started takes the first camera
 * position, and LateStep eases the layers toward what ParallaxTarget returns. The origins match
 * the layers by index, so both lists must keep the same length and order.
 */
#include "sky/MoveBg.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "shell/BlackModeState.h"
#include "sky/MoveBgState.h"

namespace knoll {

glm::vec3 ParallaxTarget(glm::vec3 layer, glm::vec3 origin, glm::vec2 pan, float reduction, int i, int n) {
  const float index = static_cast<float>(i);
  // The pull grows with the index: at a reduction of 1.25, layer 2 aims for 3.5 times the sideways
  // pan.
  const float x = layer.x + pan.x * (reduction * index + 1);
  const float g = (i == 0 ? index + 0.25f : index) * reduction;
  const float y = i < n - 2 ? layer.y + pan.y * (g + 0.2f) : layer.y + pan.y * (g - 1) * 0.8f;
  return {std::clamp(x, origin.x - MoveBg::kMaxShift, origin.x + MoveBg::kMaxShift),
          std::clamp(y, origin.y - MoveBg::kMaxShift, origin.y + MoveBg::kMaxShift), layer.z};
}

float ReductionForScreen(float factor, float widthOverHeight) {
  return factor * MoveBg::kReferenceRatio / widthOverHeight;
}

void MoveBg::Created() {
  if (Camera* camera = Camera::Main(world())) cam_ = &camera->object();
  backgroundOrigins.clear();
  // An empty slot still gets an origin, which keeps the indexes aligned.
  for (const Ref<Object>& layer : backgrounds)
    backgroundOrigins.push_back(layer ? layer->Position() : glm::vec3(0));
  const glm::vec2 screen = ScreenOf(world()).Size();
  parallaxReductionFactor = ReductionForScreen(parallaxReductionFactor, screen.x / screen.y);
}

void MoveBg::Started() {
  if (cam_) previousCamPos_ = cam_->Position();
}

void MoveBg::LateStep() {
  if (Statics<BlackModeState>().blackMode || !MoveBgStatics().treesHaveBeenPlanted || backgrounds.empty() ||
      !cam_)
    return;
  const glm::vec3 now = cam_->Position();
  const glm::vec2 moved(now.x - previousCamPos_.x, now.y - previousCamPos_.y);
  // Movements under 0.00001 units are dropped, not saved up, because previousCamPos_ moves on
  // regardless.
  if (glm::dot(moved, moved) >= 1e-10f) {
    const glm::vec2 pan = moved * parallaxScale;
    const float t = std::clamp(smoothing, 0.0f, 1.0f);
    const int n = static_cast<int>(backgrounds.size());
    for (int i = 0; i < n; ++i) {
      Object* layer = backgrounds[i].get();
      if (!layer) continue;
      const glm::vec3 q = layer->Position();
      const glm::vec3 target = ParallaxTarget(q, backgroundOrigins[i], pan, parallaxReductionFactor, i, n);
      layer->SetPosition(q + (target - q) * t);
    }
  }
  previousCamPos_ = now;
}

}  // namespace knoll
