/*
 * Moves a star along a parabola while it grows, turns and fades, then destroys it. Started draws
 * the height and the side at random, and Step does the rest.
 */
#include "shell/FlyingStars.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRect.h"
#include "platform/store/Random.h"

namespace knoll {
namespace {

constexpr float kHalfSpan = 400;
constexpr float kLastLight = 0.1f;
constexpr float kTurn = 2;

}  // namespace

glm::vec2 StarArc(float x, bool right, float scale) {
  // The arc is zero at x = 0 and peaks 400 to the chosen side. With a scale of 0.005 the peak is
  // 0.005 * 160000 = 800.
  const float c = right ? -kHalfSpan : kHalfSpan;
  return {x, scale * (kHalfSpan * kHalfSpan - (x + c) * (x + c))};
}

void FlyingStars::Started() {
  platform::Random& random = *Platform().random;
  scale = random.Real(0.002f, 0.01f);
  right = random.Real(0, 1) > 0.5f;
  image_ = object().Get<UiImage>();
  rect_ = object().Get<UiRect>();
}

void FlyingStars::Step() {
  if (!image_ || !rect_) return;
  // Alpha falls by one per second, so an opaque star lasts about 0.9 seconds. Its parent, if it
  // has one, is destroyed in its place.
  if (image_->color.a < kLastLight) {
    world().Destroy(object().Parent() ? *object().Parent() : object());
    return;
  }
  const auto dt = static_cast<float>(world().Time().delta);
  x += (right ? kSpeed : -kSpeed) * dt;
  rect_->anchoredPosition = StarArc(x, right, scale);
  const glm::vec3 grown = object().LocalScale() + glm::vec3(dt, dt, 0);
  object().SetLocalScale(grown);
  object().SetLocalRotation(object().LocalRotation() + kTurn);
  image_->color.a -= dt;
}

}  // namespace knoll
