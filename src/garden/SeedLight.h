#pragma once

#include <glm/vec3.hpp>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace knoll {

class SpriteRenderer;

/// The light that rises from a seed just sown: it swells, glows and fades, then takes its object away.
class SeedLight : public Component {
 public:
  static constexpr double kLifeSeconds = 10;

  void Started() override;
  void Step() override;

 private:
  SpriteRenderer* sprite_ = nullptr;
  Color colour_;
  glm::vec3 scale_{1};
  double age_ = 0;
};

/// The light's brightness at an age: up quickly, then slowly down to nothing at the end of its life.
float SeedLightAlpha(double age, double life);

}  // namespace knoll
