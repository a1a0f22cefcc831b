#pragma once

#include <cstddef>

#include "Audio.h"

namespace knoll::composer {

/// Turns a recording of `loopFrames` frames followed by at least `fadeFrames` more into a loop of
/// exactly `loopFrames`: the run past the end is faded into the start with equal power, so that the
/// last frame leads on into the first as it did in the recording.
void CloseLoop(Audio& audio, std::size_t loopFrames, std::size_t fadeFrames);

/// How well a loop's end joins its start, in two measures that a seam would spoil.
struct Seam {
  double jump = 0;  ///< the step from the last sample to the first, over the largest step inside
  double level =
      0;  ///< the change of level from the last 50 ms to the first, over the largest such change inside
};

Seam MeasureSeam(const Audio& audio);

}  // namespace knoll::composer
