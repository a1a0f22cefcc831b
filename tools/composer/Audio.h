#pragma once

#include <cstddef>
#include <vector>

namespace knoll::composer {

constexpr int kSampleRate = 44100;

/// Sound in memory: one or two channels of samples at kSampleRate, interleaved.
struct Audio {
  int channels = 1;
  std::vector<float> samples;

  std::size_t Frames() const { return samples.size() / static_cast<std::size_t>(channels); }
  double Seconds() const { return static_cast<double>(Frames()) / kSampleRate; }
  float& At(std::size_t frame, int channel) {
    return samples[frame * static_cast<std::size_t>(channels) + channel];
  }
  float At(std::size_t frame, int channel) const {
    return samples[frame * static_cast<std::size_t>(channels) + channel];
  }
};

}  // namespace knoll::composer
