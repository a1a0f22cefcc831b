#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class AutoFade;
class SpriteAnimator;
class SpriteRenderer;

/// A firefly of summer nights: it lights some seconds after dark, wanders about its home, goes out by day
/// and darts away from a finger.
class Firefly : public Component {
 public:
  static constexpr float kRange = 5;
  static constexpr float kNear = 0.1f;  // squared
  static constexpr double kCheckSeconds = 100;
  static constexpr double kOutAfter = 2;

  float speed = 0.1f;
  float normalSpeed = 0.1f;
  float quickSpeed = 0.2f;
  Ref<SpriteAnimator> anime;
  glm::vec3 origin{0, 0, 0};
  float waitTime = 10;
  bool fire = false;
  glm::vec3 target{0, 0, 0};
  bool flycoro = false;

  void Started() override;
  void Step() override;
  void FixedStep() override;

 private:
  Routine DayAndNight();
  Routine Wander();
  void Light();
  void GoOut();

  SpriteRenderer* sprite_ = nullptr;
  AutoFade* fade_ = nullptr;
};

}  // namespace knoll
