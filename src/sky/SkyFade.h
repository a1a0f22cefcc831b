#pragma once

#include <functional>
#include <string_view>

#include "engine/Component.h"
#include "engine/render/Color.h"

namespace knoll {

class SpriteRenderer;

/// The fade of a sky layer or a tinted sprite: shown, it fades its sprite in (or appears at once); told
/// "FadeOff", it fades out and hides its object. Its colour can be reset, so that a tint and the fade agree
/// on the colour they end at.
class SkyFade : public Component {
 public:
  static constexpr double kStep = 0.02;

  /// Alpha change per second.
  float fadeSpeed = 2;
  bool appearAtOnce = false;
  /// Seconds of real time it stays shown after fading in before it fades off by itself; 0 stays.
  float stayFor = 0;

  void Created() override;
  void Activated() override;
  void Deactivated() override;
  bool Received(std::string_view message) override;

  void FadeOff();
  /// The colour the fade runs to and from, alpha included.
  void ResetOriginColor(Color colour) { origin_ = colour; }
  bool Fading() const { return fadingIn_ || fadingOut_; }

 private:
  Routine FadeIn();
  Routine FadeOut();
  void SetAlpha(float alpha);

  SpriteRenderer* sprite_ = nullptr;
  Color origin_;
  bool fadingIn_ = false;
  bool fadingOut_ = false;
};

/// Runs `step` `count` times, one for each 0.02 s of real time since it began; a slow frame catches up.
Routine RealTimeSteps(int count, std::function<void()> step);

/// The number of 0.02 s steps of a fade at this speed: the whole part of 60 / speed, in single precision.
int FadeStepCount(float fadeSpeed);

}  // namespace knoll
