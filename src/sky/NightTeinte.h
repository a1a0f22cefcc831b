#pragma once

#include "sky/SkyTint.h"

namespace knoll {

/// The land by night, and whatever grows on it: moonlit blue.
inline constexpr Color kMoonlitLand{0.42f, 0.47f, 0.68f, 1};

/// Darkens a sprite to one night colour after sunset and brings its own colour back after sunrise.
class NightTeinte : public SkyTint {
 public:
  static constexpr double kSunsetWait = 15;
  static constexpr double kSunriseWait = 17;

  Color color{0.6f, 0.6f, 0.6f, 1};
  float fadeSpeed = 0.03f;

  Color NightColor() const override { return color; }
  void SunRise() override;
  void SunSet() override;

 private:
  Routine FadeIn();
  Routine FadeOut();
  /// Waits, then moves every channel toward `to` a step at a time, 0.02 s of real time apart.
  Routine Fade(bool& running, double wait, Color from, Color to, bool up);
};

/// One step of a straight fade: every channel still short of its end moves by `step` toward it.
Color StepToward(Color from, const Color& to, float step, bool up);

}  // namespace knoll
