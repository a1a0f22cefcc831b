/*
 * Follows the first finger through its phases and, when it lifts, raises the event that fits the
 * swipe's direction. Travel and average speed are measured from the place and time of the touch
 * and shared through the run state. SwipeOf decides from those two vectors alone.
 */
#include "shell/Slide.h"

#include "engine/input/InputSystem.h"

namespace knoll {
namespace {

constexpr float kLeastSpeedSquared = 2;
constexpr float kLeastTravelSquared = 100;

}  // namespace

Swipe SwipeOf(glm::vec2 speed, glm::vec2 distance) {
  // Both sides are squared lengths, so no root is needed: a travel of (6, 8) gives exactly 100 and
  // is still no swipe.
  if (glm::dot(speed, speed) <= kLeastSpeedSquared || glm::dot(distance, distance) <= kLeastTravelSquared)
    return Swipe::none;
  if (std::abs(speed.y) > std::abs(speed.x)) return speed.y > 0 ? Swipe::up : Swipe::down;
  return speed.x > 0 ? Swipe::right : Swipe::left;
}

void Slide::Step() {
  SlideState& slide = SlideStatics();
  InputSystem* input = InputSystem::Of(world());
  if (input && !input->Fingers().empty()) {
    const Finger& finger = input->Fingers().front();
    const auto now = static_cast<float>(world().Time().game);
    if (finger.phase == FingerPhase::Began) {
      startPos = finger.position;
      // Zeroing the speed makes a tap without movement end as no swipe, even though the shared
      // distance still holds the previous swipe's travel.
      speed_check = {0, 0};
      startTime = now;
    } else if (finger.phase == FingerPhase::Moved) {
      diffTime = now - startTime;
      slide.distance = finger.position - startPos;
      if (diffTime != 0) speed_check = slide.distance / diffTime;
    } else if (finger.phase == FingerPhase::Ended) {
      switch (SwipeOf(slide.speed, slide.distance)) {
        case Swipe::up:
          slide.SlideUp.Raise();
          break;
        case Swipe::down:
          slide.SlideDown.Raise();
          break;
        case Swipe::right:
          slide.SlideToRight.Raise();
          break;
        case Swipe::left:
          slide.SlideToLeft.Raise();
          break;
        case Swipe::none:
          break;
      }
    }
  } else {
    speed_check = {0, 0};
  }
  slide.speed = speed_check;
}

}  // namespace knoll
