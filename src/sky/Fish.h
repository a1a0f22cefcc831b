#pragma once

#include <functional>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class Body;
class SpriteAnimator;

/// A fish of the night pool: it swims in spurts, turns at the pool's edges and darts off when a finger
/// comes near. Rarely, leaving, it is a dragon fish that gives the revered tree a day.
class Fish : public Component {
 public:
  static constexpr float kReach = 0.3f;  // squared
  static constexpr double kLeaveSeconds = 2;
  static constexpr int kDragonOdds = 20, kDragonNumber = 2;

  // Scene data: makes the ripple a leaving fish leaves on the water, at a world point.
  std::function<Object&(glm::vec3 at)> ripple;
  Ref<SpriteAnimator> animator;
  Ref<Body> rigid;
  int faceRight = 1;
  bool destroy = false;

  void Started() override;
  void Step() override;
  void TriggerEntered(Object& other) override;

  void Turn();
  void Leave();

 private:
  Routine Swim();
  void SetSwimming(bool on);
};

/// Whether a fish facing `faceRight` (1 or -1) at `fishX` faces a finger at `fingerX`.
bool FacesFinger(int faceRight, float fishX, float fingerX);

}  // namespace knoll
