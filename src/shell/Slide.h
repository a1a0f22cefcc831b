#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// The swipes of the run: the events raised when one ends, and the speed and travel of the current one.
struct SlideState {
  /// Screen pixels per second, published every frame.
  glm::vec2 speed{0, 0};
  /// Screen pixels since the finger went down.
  glm::vec2 distance{0, 0};
  Event<> SlideToRight, SlideToLeft, SlideUp, SlideDown;
};

inline SlideState& SlideStatics() {
  return Statics<SlideState>();
}

enum class Swipe { none, right, left, up, down };

/// What a finger lifted at that speed after that travel was: nothing unless it moved more than 10 pixels
/// and fast enough; a diagonal one counts as sideways.
Swipe SwipeOf(glm::vec2 speed, glm::vec2 distance);

/// Watches the first finger for swipes.
class Slide : public Component {
 public:
  float startTime = 0, diffTime = 0;
  glm::vec2 startPos{0, 0};
  glm::vec2 speed_check{0, 0};

  void Step() override;
};

}  // namespace knoll
