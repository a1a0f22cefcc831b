#pragma once

#include <chrono>
#include <optional>

namespace knoll::platform {

/// Keeps frames from coming faster than a target rate that can change at any time (rest mode runs at one or
/// two frames a second). It only does the arithmetic: the loop asks how long to wait and waits for input
/// meanwhile, so a press still ends the wait. A frame that input brought forward does not move the beat,
/// which keeps the rate at the target plus at most one frame per press.
class FramePacer {
 public:
  using Clock = std::chrono::steady_clock;

  /// The rate must be above zero; anything else throws std::invalid_argument.
  explicit FramePacer(double framesPerSecond);

  void SetTarget(double framesPerSecond);
  double Target() const { return framesPerSecond_; }

  /// Call at the start of every frame.
  void FrameStarted(Clock::time_point now);

  /// How long from `now` until the next frame is due; zero when it is due already.
  Clock::duration TimeUntilNextFrame(Clock::time_point now) const;

 private:
  double framesPerSecond_;
  Clock::duration period_;
  std::optional<Clock::time_point> lastStart_;
  std::optional<Clock::time_point> due_;
};

}  // namespace knoll::platform
