#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace knoll {

namespace platform {
class Random;
}

/// The chance that butterflies draw from, whether a flower sends one out and how it flies: a stream of its
/// own, seeded from the hill id, so that butterflies never change what the rest of the hill draws.
platform::Random& ButterflyChance();

/// A butterfly sent out by a flower: it wanders near where it came out by day, sometimes follows a finger,
/// and fades at night.
class Papillon : public Component {
 public:
  static constexpr float kRange = 5;
  static constexpr float kNear = 0.1f;  // squared
  /// A tap nearer than this leaves the target as it is.
  static constexpr float kTapNear = 0.1f;
  static constexpr float kFollowOdds = 25;

  float speed = 0.2f;
  glm::vec3 origin{0, 0, 0};
  float waitTime = 10;
  bool faceRight = true;
  glm::vec3 target{0, 0, 0};
  bool flycoro = false;

  /// Its colour and sorting layer, set by the flower that sends it out.
  void SetColor(Color c, int layer);

  void Created() override;
  void Started() override;
  void Step() override;
  void FixedStep() override;
  void Destroyed() override;

 private:
  Routine Wander();
  void Face();
};

}  // namespace knoll
