#pragma once

#include "sky/SkyTint.h"

namespace knoll {

/// A cloud that burns with the sunset and the sunrise: a fire colour first, then the night colour after
/// sunset, or its own colour after sunrise.
class FireCloud : public SkyTint {
 public:
  static constexpr double kSunsetWait = 2.5;
  static constexpr double kSunsetPause = 10;
  static constexpr double kSunriseWait = 21;
  static constexpr double kSunrisePause = 6;

  Color fireColor_sunset{1, 0, 0, 1};
  Color fireColor_sunrise{1, 0, 0, 1};
  Color nightColor{0.6f, 0.6f, 0.6f, 1};
  float fadeSpeed = 0.15f;

  Color NightColor() const override { return nightColor; }
  void SunRise() override;
  void SunSet() override;

  /// The per-step speed of each channel toward the target, fixed at the start of a stage.
  Color ColorSpeed(const Color& a, const Color& to_b) const;

 protected:
  bool ProtectLate() const override { return true; }

 private:
  Routine FadeIn();
  Routine FadeOut();
  /// Waits, takes the fire colour, pauses, then takes the end colour.
  Routine Burn(bool& running, double wait, Color fire, double pause, Color end);
  /// One stage: n steps of 0.02 s toward the target at speeds fixed when it begins.
  Routine Stage(Color target);
};

/// Moves each channel by its speed unless it already lies within that speed of the target.
Color ToColor(Color current, const Color& aim, const Color& speed);

}  // namespace knoll
