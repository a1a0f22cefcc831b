#pragma once

namespace knoll::platform {
class Random;
}

namespace knoll {

/// The rise and fall of an ambience's volume between a peak and a trough that are drawn afresh at each turn.
struct Swell {
  static constexpr float kRisePerSecond = 0.1f;
  static constexpr float kFallPerSecond = 0.05f;
  static constexpr float kLowestPeak = 0.85f;
  static constexpr float kHighestPeak = 1;

  float volume = 0;
  bool rising = true;
  float peak = 1;
  float trough = 0;
  /// Where troughs are drawn from.
  float troughLow = 0.15f;
  float troughHigh = 0.45f;

  /// Draws the first peak and trough.
  void Begin(platform::Random& random);
  /// Moves the volume on by one frame of `seconds`, turning at the peak and at the trough.
  void Step(float seconds, platform::Random& random);
};

}  // namespace knoll
