#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"

namespace knoll {

/// The notices that tilt the card images while the deck slides, and set them upright again.
struct CardRotateState {
  Event<> Rotate;
  Event<> RotateBack;
};

inline CardRotateState& CardRotateStatics() {
  return Statics<CardRotateState>();
}

/// Tilts its card image a little while the deck slides, as a hand-held card leans.
class CardRotate : public Component {
 public:
  /// The tilt of one lean, in the units of its routine.
  static constexpr float kAngle = 2;

  float actual_angle = 0;
  float originQ = 0;

  void Created() override;
  void Activated() override;
  void Destroyed() override;

  static void CallRotate();
  static void CallRotateBack();
  void Incline();
  void Erect();

 private:
  Routine RotateTo(float angle);
  Subscription rotate_, back_;
};

}  // namespace knoll
