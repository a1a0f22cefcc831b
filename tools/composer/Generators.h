#pragma once

#include <cmath>
#include <numbers>
#include <random>
#include <string>

#include "Recipe.h"

namespace knoll::composer {

/// Chance drawn from a seed, the same on every machine.
class Dice {
 public:
  explicit Dice(unsigned seed) : engine_(seed) {}
  double Unit() { return static_cast<double>(engine_() >> 8) / 16777216.0; }
  double In(Range range) { return range.low + (range.high - range.low) * Unit(); }
  /// Frequencies and lengths are drawn evenly on a ratio scale.
  double Ratio(Range range) {
    if (range.low <= 0) return In(range);
    return range.low * std::pow(range.high / range.low, Unit());
  }

 private:
  std::mt19937 engine_;
};

/// White noise coloured pink (equal energy per octave) or brown (falling 6 dB an octave).
class NoiseSource {
 public:
  NoiseSource(const std::string& color, unsigned seed) : dice_(seed), color_(color) {}
  double Next() {
    double white = dice_.Unit() * 2 - 1;
    if (color_ == "pink") {
      b0_ = 0.99765 * b0_ + white * 0.0990460;
      b1_ = 0.96300 * b1_ + white * 0.2965164;
      b2_ = 0.57000 * b2_ + white * 1.0526913;
      return (b0_ + b1_ + b2_ + white * 0.1848) * 0.2;
    }
    if (color_ == "brown") {
      b0_ = 0.995 * b0_ + white * 0.06;
      return b0_ * 1.2;
    }
    return white * 0.5;
  }

 private:
  Dice dice_;
  std::string color_;
  double b0_ = 0, b1_ = 0, b2_ = 0;
};

/// A slow wandering of level, in dB about 0, from smoothly joined random points.
class Swell {
 public:
  Swell(double depth, double rate, unsigned seed) : depth_(depth), rate_(rate), dice_(seed) {
    from_ = dice_.Unit() * 2 - 1;
    to_ = dice_.Unit() * 2 - 1;
  }
  double Gain(double seconds) {
    if (depth_ <= 0 || rate_ <= 0) return 1;
    double position = seconds * rate_;
    while (position >= segment_ + 1) {
      ++segment_;
      from_ = to_;
      to_ = dice_.Unit() * 2 - 1;
    }
    double t = position - segment_;
    double shaped = (1 - std::cos(std::numbers::pi * t)) / 2;
    return std::pow(10.0, depth_ * (from_ + (to_ - from_) * shaped) / 20);
  }

 private:
  double depth_, rate_;
  Dice dice_;
  double from_, to_;
  double segment_ = 0;
};

}  // namespace knoll::composer
