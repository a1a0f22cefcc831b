#include "platform/device/FramePacer.h"

#include <algorithm>
#include <stdexcept>

namespace knoll::platform {
namespace {

FramePacer::Clock::duration PeriodOf(double framesPerSecond) {
  if (!(framesPerSecond > 0)) throw std::invalid_argument("a frame rate must be above zero");
  return std::chrono::duration_cast<FramePacer::Clock::duration>(
      std::chrono::duration<double>(1.0 / framesPerSecond));
}

}  // namespace

FramePacer::FramePacer(double framesPerSecond)
    : framesPerSecond_(framesPerSecond), period_(PeriodOf(framesPerSecond)) {}

void FramePacer::SetTarget(double framesPerSecond) {
  period_ = PeriodOf(framesPerSecond);
  framesPerSecond_ = framesPerSecond;
  // A faster rate takes effect at once rather than after the long wait of the slower one.
  if (lastStart_ && due_) due_ = std::min(*due_, *lastStart_ + period_);
}

void FramePacer::FrameStarted(Clock::time_point now) {
  lastStart_ = now;
  if (!due_) {
    due_ = now + period_;
    return;
  }
  if (now < *due_) return;  // brought forward by input: the beat stays
  *due_ += period_;
  // A loop that fell more than a frame behind starts a new beat rather than racing to catch up.
  if (*due_ <= now) due_ = now + period_;
}

FramePacer::Clock::duration FramePacer::TimeUntilNextFrame(Clock::time_point now) const {
  if (!due_ || *due_ <= now) return Clock::duration::zero();
  return *due_ - now;
}

}  // namespace knoll::platform
