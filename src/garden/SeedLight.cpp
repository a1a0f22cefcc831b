/*
 * Plays the short glow over a fresh sowing by age alone: each step adds the frame's time, sets
 * size and brightness from it, and removes the object at the end of its life.
 */
#include "garden/SeedLight.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {
namespace {

// A share of the life for coming up, the light at its brightest, and how far it swells meanwhile.
constexpr double kRiseShare = 0.12;
constexpr float kStartScale = 0.55f;
constexpr float kSwell = 0.45f;

}  // namespace

// With a life of 10 the rise takes 1.2 seconds: age 0.6 gives 0.5. After that the share left is
// squared, so age 5.6 leaves 4.4 of 8.8, a half, and gives 0.25. A life of zero or less returns
// early, before any division.
float SeedLightAlpha(double age, double life) {
  if (life <= 0 || age >= life) return 0;
  const double rise = life * kRiseShare;
  if (age < rise) return static_cast<float>(std::max(0.0, age) / rise);
  const double left = (life - age) / (life - rise);
  return static_cast<float>(left * left);
}

void SeedLight::Started() {
  sprite_ = object().Get<SpriteRenderer>();
  if (sprite_) colour_ = sprite_->color;
  scale_ = object().LocalScale();
  // Steps at once, so that the light is not first drawn at its full size and brightness.
  Step();
}

void SeedLight::Step() {
  age_ += world().Time().delta;
  if (age_ >= kLifeSeconds) {
    world().Destroy(object());
    return;
  }
  const float grown = kStartScale + kSwell * static_cast<float>(std::min(1.0, age_ / kLifeSeconds));
  object().SetLocalScale({scale_.x * grown, scale_.y * grown, scale_.z});
  if (sprite_) sprite_->color = colour_.WithAlpha(colour_.a * SeedLightAlpha(age_, kLifeSeconds));
}

}  // namespace knoll
