/*
 * Turns a clip into a loop and measures how well it joins. CloseLoop blends the frames past the
 * loop point into the opening, then cuts them off. MeasureSeam leaves its clip unchanged and
 * compares the wrap from end to start with the changes found inside.
 */
#include "Loop.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace knoll::composer {

void CloseLoop(Audio& audio, std::size_t loopFrames, std::size_t fadeFrames) {
  // The fade can use no more frames than lie past the loop: 1000 frames, a loop of 900 and a fade
  // of 200 give 100. The inner min keeps the unsigned subtraction from wrapping when the clip is
  // shorter than the loop.
  fadeFrames = std::min({fadeFrames, loopFrames, audio.Frames() - std::min(audio.Frames(), loopFrames)});
  for (std::size_t i = 0; i < fadeFrames; ++i) {
    double phase = (static_cast<double>(i) + 0.5) / static_cast<double>(fadeFrames) * std::numbers::pi / 2;
    float in = static_cast<float>(std::sin(phase));
    float out = static_cast<float>(std::cos(phase));
    for (int c = 0; c < audio.channels; ++c) {
      audio.At(i, c) = in * audio.At(i, c) + out * audio.At(loopFrames + i, c);
    }
  }
  audio.samples.resize(loopFrames * static_cast<std::size_t>(audio.channels));
}

Seam MeasureSeam(const Audio& audio) {
  Seam seam;
  std::size_t frames = audio.Frames();
  if (frames < 2) return seam;
  double largest = 0;
  double jump = 0;
  for (int c = 0; c < audio.channels; ++c) {
    for (std::size_t i = 1; i < frames; ++i) {
      largest = std::max(largest, static_cast<double>(std::abs(audio.At(i, c) - audio.At(i - 1, c))));
    }
    jump = std::max(jump, static_cast<double>(std::abs(audio.At(0, c) - audio.At(frames - 1, c))));
  }
  seam.jump = largest > 0 ? jump / largest : 0;
  std::size_t window = std::min(frames / 2, static_cast<std::size_t>(0.05 * kSampleRate));
  auto decibels = [&](std::size_t from) {
    // Starting just above zero keeps log10 finite when the window is silent.
    double sum = 1e-12;
    for (std::size_t i = from; i < from + window; ++i) {
      for (int c = 0; c < audio.channels; ++c) sum += audio.At(i, c) * audio.At(i, c);
    }
    return 10 * std::log10(sum / static_cast<double>(window));
  };
  double largestChange = 0;
  for (std::size_t from = window; from + window <= frames; from += window) {
    largestChange = std::max(largestChange, std::abs(decibels(from) - decibels(from - window)));
  }
  double change = std::abs(decibels(0) - decibels(frames - window));
  seam.level = largestChange > 0 ? change / largestChange : 0;
  return seam;
}

}  // namespace knoll::composer
