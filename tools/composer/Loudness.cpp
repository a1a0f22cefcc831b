#include "Loudness.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <vector>

#include "Biquad.h"

namespace knoll::composer {
namespace {

constexpr double kBlockSeconds = 0.4;
constexpr int kBlockSteps = 4;  // blocks overlap by three quarters
constexpr double kAbsoluteGate = -70.0;
constexpr double kRelativeGate = -10.0;
constexpr double kLimiterAttack = 0.002;  // seconds the limiter looks ahead
constexpr double kLimiterRelease = 0.02;  // seconds it takes to let go
constexpr int kLimiterPasses = 10;
constexpr int kSettlePasses = 4;
constexpr double kSettled = 0.02;  // LU

/// The two stages of the K-weighting: a high shelf that stands for the head, then a high pass.
std::pair<Biquad, Biquad> KWeighting() {
  const double fs = kSampleRate;
  double k = std::tan(std::numbers::pi * 1681.974450955533 / fs);
  double q = 0.7071752369554196;
  double vh = std::pow(10.0, 3.999843853973347 / 20.0);
  double vb = std::pow(vh, 0.4996667741545416);
  double a0 = 1 + k / q + k * k;
  Biquad shelf;
  shelf.b0 = (vh + vb * k / q + k * k) / a0;
  shelf.b1 = 2 * (k * k - vh) / a0;
  shelf.b2 = (vh - vb * k / q + k * k) / a0;
  shelf.a1 = 2 * (k * k - 1) / a0;
  shelf.a2 = (1 - k / q + k * k) / a0;
  k = std::tan(std::numbers::pi * 38.13547087602444 / fs);
  q = 0.5003270373238773;
  a0 = 1 + k / q + k * k;
  Biquad highPass;
  highPass.b1 = -2;
  highPass.b2 = 1;
  highPass.a1 = 2 * (k * k - 1) / a0;
  highPass.a2 = (1 - k / q + k * k) / a0;
  return {shelf, highPass};
}

double BlockLoudness(double meanSquare) {
  return -0.691 + 10 * std::log10(meanSquare);
}

}  // namespace

double Loudness(const Audio& audio) {
  std::size_t frames = audio.Frames();
  std::size_t block = static_cast<std::size_t>(kBlockSeconds * kSampleRate);
  std::size_t hop = block / kBlockSteps;
  std::size_t padded = std::max(frames, block);
  // Squares of the weighted signal, summed over channels (both channels of a pair weigh 1).
  std::vector<double> energy(padded, 0.0);
  for (int c = 0; c < audio.channels; ++c) {
    auto [shelf, highPass] = KWeighting();
    for (std::size_t i = 0; i < frames; ++i) {
      double y = highPass.Step(shelf.Step(audio.At(i, c)));
      energy[i] += y * y;
    }
  }
  std::vector<double> prefix(padded + 1, 0.0);
  for (std::size_t i = 0; i < padded; ++i) prefix[i + 1] = prefix[i] + energy[i];
  std::vector<double> blocks;
  for (std::size_t start = 0; start + block <= padded; start += hop) {
    blocks.push_back((prefix[start + block] - prefix[start]) / static_cast<double>(block));
  }
  auto gatedMean = [&](double gate) {
    double sum = 0;
    int count = 0;
    for (double meanSquare : blocks) {
      if (meanSquare > 0 && BlockLoudness(meanSquare) > gate) {
        sum += meanSquare;
        ++count;
      }
    }
    return count == 0 ? 0.0 : sum / count;
  };
  double ungated = gatedMean(kAbsoluteGate);
  if (ungated <= 0) return -std::numeric_limits<double>::infinity();
  double gated = gatedMean(BlockLoudness(ungated) + kRelativeGate);
  return BlockLoudness(gated);
}

double PeakDecibels(const Audio& audio) {
  float peak = 0;
  for (float sample : audio.samples) peak = std::max(peak, std::abs(sample));
  return peak > 0 ? 20 * std::log10(peak) : -std::numeric_limits<double>::infinity();
}

namespace {

/// Holds every peak under `ceiling` (a linear level) with a gain that dips ahead of each peak and
/// recovers slowly afterwards, so that a click keeps its shape rather than being squared off.
void Limit(Audio& audio, float ceiling) {
  std::size_t frames = audio.Frames();
  std::vector<float> gain(frames, 1.0f);
  for (std::size_t i = 0; i < frames; ++i) {
    float peak = 0;
    for (int c = 0; c < audio.channels; ++c) peak = std::max(peak, std::abs(audio.At(i, c)));
    if (peak > ceiling) gain[i] = ceiling / peak;
  }
  auto attack = static_cast<std::size_t>(kLimiterAttack * kSampleRate);
  float recover = static_cast<float>(std::exp(-1.0 / (kLimiterRelease * kSampleRate)));
  // Spread each dip backwards over the look-ahead, then let it go gradually afterwards.
  std::vector<float> smooth(gain);
  for (std::size_t i = frames; i-- > 0;) {
    for (std::size_t back = 1; back <= attack && back <= i; ++back) {
      float ramp = gain[i] + (1.0f - gain[i]) * static_cast<float>(back) / static_cast<float>(attack + 1);
      if (ramp < smooth[i - back])
        smooth[i - back] = ramp;
      else
        break;
    }
  }
  for (std::size_t i = 1; i < frames; ++i) {
    float released = 1.0f - (1.0f - smooth[i - 1]) * recover;
    smooth[i] = std::min(smooth[i], released);
  }
  for (std::size_t i = 0; i < frames; ++i) {
    for (int c = 0; c < audio.channels; ++c) audio.At(i, c) *= smooth[i];
  }
}

void Scale(Audio& audio, double decibels) {
  float gain = static_cast<float>(std::pow(10.0, decibels / 20.0));
  for (float& sample : audio.samples) sample *= gain;
}

}  // namespace

double Normalise(Audio& audio) {
  double loudness = Loudness(audio);
  if (!std::isfinite(loudness)) return loudness;
  float ceiling = static_cast<float>(std::pow(10.0, kPeakCeiling / 20.0));
  // Limiting lowers the loudness a little, so the gain is found again after each pass.
  for (int pass = 0; pass < kLimiterPasses; ++pass) {
    // Raising a clip lifts its quietest blocks over the absolute gate, which moves the figure again.
    for (int settle = 0; settle < kSettlePasses && std::abs(loudness - kTargetLoudness) > kSettled;
         ++settle) {
      Scale(audio, kTargetLoudness - loudness);
      loudness = Loudness(audio);
    }
    if (PeakDecibels(audio) <= kPeakCeiling) return loudness;
    Limit(audio, ceiling);
    loudness = Loudness(audio);
  }
  Scale(audio, std::min(0.0, kPeakCeiling - PeakDecibels(audio)));
  return Loudness(audio);
}

}  // namespace knoll::composer
