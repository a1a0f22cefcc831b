/*
 * Filters a sound one sample at a time, with coefficients set by one of three pass shapes and a
 * memory of the last two inputs and outputs.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

#include "Audio.h"

namespace knoll::composer {

/// A second-order filter section, with the low, high and band passes of the usual audio cookbook.
struct Biquad {
  // These defaults pass the sound through unchanged until a shape is set.
  double b0 = 1, b1 = 0, b2 = 0, a1 = 0, a2 = 0;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;

  double Step(double x) {
    double y = b0 * x + b1 * x1 + b2 * x2 - a1 * y1 - a2 * y2;
    x2 = x1;
    x1 = x;
    y2 = y1;
    y1 = y;
    return y;
  }

  // Setting a shape leaves the remembered samples alone, so the corner can move while a sound
  // runs.
  void LowPass(double frequency, double q) {
    auto [alpha, c] = Corner(frequency, q);
    Set((1 - c) / 2, 1 - c, (1 - c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  void HighPass(double frequency, double q) {
    auto [alpha, c] = Corner(frequency, q);
    Set((1 + c) / 2, -(1 + c), (1 + c) / 2, 1 + alpha, -2 * c, 1 - alpha);
  }
  void BandPass(double frequency, double q) {
    auto [alpha, c] = Corner(frequency, q);
    Set(alpha, 0, -alpha, 1 + alpha, -2 * c, 1 - alpha);
  }

 private:
  struct Angles {
    double alpha, c;
  };
  static Angles Corner(double frequency, double q) {
    // The corner is held to 0.45 * 44100 = 19845 Hz. At half the sample rate the sine, and alpha
    // with it, would fall to zero.
    double w = 2 * std::numbers::pi * std::min(frequency, 0.45 * kSampleRate) / kSampleRate;
    return {std::sin(w) / (2 * q), std::cos(w)};
  }
  // Dividing by a0 here spares Step that division for every sample.
  void Set(double nb0, double nb1, double nb2, double a0, double na1, double na2) {
    b0 = nb0 / a0;
    b1 = nb1 / a0;
    b2 = nb2 / a0;
    a1 = na1 / a0;
    a2 = na2 / a0;
  }
};

}  // namespace knoll::composer
