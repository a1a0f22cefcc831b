#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"

namespace knoll {

/// Steps of 0.02 s in one fade at this speed: the whole part of 60 / speed.
int FadeSteps(float fadeSpeed);

/// Fades its target in when its object is shown, optionally waits and fades it out, then hides the object.
/// Other components drive it with FadeOn and FadeOff, also as the messages "FadeOn", "FadeOff" and "FadeIn".
class AutoFade : public Component {
 public:
  static constexpr double kStep = 0.02;

  float fadeSpeed = 2;
  bool auto_ = false;
  bool dontDisactive = false;
  bool appearAtOnce = false;
  bool wait_beforeFadeOff = true;
  bool wait_beforeFadeIn = false;
  float waitForSeconds = 2;
  float beforeWaitForSeconds = 2;
  Color transColor = Color::Clear();
  float originA = 1;
  float currentA = 0;
  bool fadein = false;
  bool fadeout = false;

  void Created() override { SetUp(); }
  void Activated() override;
  void Deactivated() override;
  bool Received(std::string_view message) override;

  virtual void SetUp() {}
  virtual void Set_beFade_color(Color c) { currentA = c.a; }
  virtual void Turn_beFade_Component(bool /*on*/) {}

  void FadeOn();
  void FadeOff();
  void AppearAtOnce();
  /// Stops a fade-out under way and shows the target whole again, so that the object stays.
  void CancelFadeOut();
  void ResetOriginColor(Color cc);

 protected:
  /// The set-up of every subclass once it has its target's colour.
  void TakeColour(Color colour);

 private:
  Routine FadeIn();
  Routine FadeOut();
  void StartFadeIn();
  void StartFadeOut();
  /// Seconds until the step of a fade that began at `start` is due; zero or less when it is due already.
  double UntilStep(double start, int step) const;

  RoutineId fadeInRoutine_ = 0;
};

/// A fade of one coloured component: a UI image, a UI text or a sprite.
template <class Target>
class TargetFade : public AutoFade {
 public:
  /// The target; the same object's component of that kind when not set.
  Ref<Target> beFade;

  void SetUp() override {
    if (!beFade) beFade = object().template Get<Target>();
    if (beFade) TakeColour(beFade->color);
  }
  void Set_beFade_color(Color c) override {
    if (beFade) beFade->color = c;
    AutoFade::Set_beFade_color(c);
  }
  void Turn_beFade_Component(bool on) override {
    if (beFade) beFade->SetEnabled(on);
  }
};

}  // namespace knoll
