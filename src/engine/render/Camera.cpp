/*
 * Converts between world units and screen pixels for an orthographic view, and adds or removes the
 * camera in the world's shared list as it is activated or deactivated. Both conversions rest on
 * PixelsPerUnit, which reads the Screen height at each call, so a resize needs no update here.
 */
#include "engine/render/Camera.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Drawables.h"
#include "engine/render/Screen.h"

namespace knoll {

Camera* Camera::Main(World& world) {
  auto& cameras = DrawablesOf(world).cameras;
  return cameras.empty() ? nullptr : cameras.front();
}

float Camera::PixelsPerUnit() const {
  // A size of zero or less becomes a tiny positive one, keeping the division finite. Size 5 on a
  // 2688 pixel height gives 2688 / 10 = 268.8.
  const float half = size > 0 ? size : 1e-6f;
  return static_cast<float>(ScreenOf(world()).height) / (2 * half);
}

float Camera::HalfWidth() const {
  return static_cast<float>(ScreenOf(world()).width) / (2 * PixelsPerUnit());
}

glm::vec2 Camera::WorldToScreen(glm::vec3 point) const {
  const glm::vec3 eye = object().Position();
  const glm::vec2 centre = ScreenOf(world()).Size() * 0.5f;
  return centre + glm::vec2(point.x - eye.x, point.y - eye.y) * PixelsPerUnit();
}

glm::vec3 Camera::ScreenToWorld(glm::vec2 screen) const {
  const glm::vec3 eye = object().Position();
  const glm::vec2 centre = ScreenOf(world()).Size() * 0.5f;
  const glm::vec2 offset = (screen - centre) / PixelsPerUnit();
  return {eye.x + offset.x, eye.y + offset.y, 0};
}

void Camera::Activated() {
  DrawablesOf(world()).cameras.push_back(this);
}

void Camera::Deactivated() {
  std::erase(DrawablesOf(world()).cameras, this);
}

}  // namespace knoll
