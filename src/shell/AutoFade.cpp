#include "shell/AutoFade.h"

#include <utility>

#include "engine/World.h"

namespace knoll {

int FadeSteps(float fadeSpeed) {
  return fadeSpeed > 0 ? static_cast<int>(60.0f / fadeSpeed) : 0;
}

void AutoFade::TakeColour(Color colour) {
  transColor = colour;
  originA = colour.a;
  Set_beFade_color(colour);
  transColor.a = 0;
}

double AutoFade::UntilStep(double start, int step) const {
  return start + kStep * step - world().Time().real;
}

void AutoFade::StartFadeIn() {
  fadeInRoutine_ = StartRoutine(FadeIn());
}

void AutoFade::StartFadeOut() {
  StartRoutine(FadeOut());
}

Routine AutoFade::FadeIn() {
  Set_beFade_color(transColor);
  co_await RealSeconds(0.1);
  if (wait_beforeFadeIn) co_await RealSeconds(beforeWaitForSeconds);
  Turn_beFade_Component(true);
  fadein = true;
  float t = 0;
  const double start = world().Time().real;
  const int steps = FadeSteps(fadeSpeed);
  for (int i = 0; i < steps; ++i) {
    if (t < originA) t += fadeSpeed * static_cast<float>(kStep);
    Set_beFade_color(transColor.WithAlpha(transColor.a + t));
    // A slow frame runs the steps it missed at once, so a fade lasts the same time at any frame rate.
    if (const double wait = UntilStep(start, i + 1); wait > 0) co_await RealSeconds(wait);
  }
  fadein = false;
  // This routine ends here; the fade-out must not stop it while it still runs.
  fadeInRoutine_ = 0;
  if (auto_ && !fadeout) StartFadeOut();
}

Routine AutoFade::FadeOut() {
  fadeout = true;
  if (fadeInRoutine_ != 0) StopRoutine(std::exchange(fadeInRoutine_, 0));
  fadein = false;
  if (wait_beforeFadeOff) co_await RealSeconds(waitForSeconds);
  float t = originA;
  const double start = world().Time().real;
  const int steps = FadeSteps(fadeSpeed);
  for (int i = 0; i < steps; ++i) {
    t -= fadeSpeed * static_cast<float>(kStep);
    Set_beFade_color(transColor.WithAlpha(t + transColor.a));
    if (const double wait = UntilStep(start, i + 1); wait > 0) co_await RealSeconds(wait);
  }
  fadeout = false;
  Set_beFade_color(transColor);
  SetEnabled(true);
  // Hiding the object ends this routine, so it comes last.
  if (dontDisactive) {
    Turn_beFade_Component(false);
  } else {
    object().SetActive(false);
  }
}

void AutoFade::Activated() {
  Set_beFade_color(transColor);
  Turn_beFade_Component(true);
  if (!appearAtOnce) {
    if (object().ActiveInHierarchy() && !fadein) StartFadeIn();
    return;
  }
  Set_beFade_color(transColor.WithAlpha(originA));
  if (auto_) StartFadeOut();
}

void AutoFade::Deactivated() {
  StopAllRoutines();
  fadein = fadeout = false;
  FadeOff();
  // Only a fade that was switched off on a shown object hides it; a hidden parent keeps its children as set.
  if (!dontDisactive && object().ActiveInHierarchy()) object().SetActive(false);
}

bool AutoFade::Received(std::string_view message) {
  if (message == "FadeOff") {
    FadeOff();
  } else if (message == "FadeOn") {
    FadeOn();
  } else if (message == "FadeIn") {
    StartFadeIn();
  } else {
    return false;
  }
  return true;
}

void AutoFade::FadeOn() {
  if (appearAtOnce || !IsActive() || fadein) return;
  StartFadeIn();
}

void AutoFade::FadeOff() {
  if (currentA > 0 && IsActive() && !fadeout) StartFadeOut();
  fadein = false;
}

void AutoFade::AppearAtOnce() {
  appearAtOnce = true;
  StopAllRoutines();
  fadein = fadeout = false;
  Set_beFade_color(transColor.WithAlpha(originA));
}

void AutoFade::CancelFadeOut() {
  if (!fadeout) return;
  StopAllRoutines();
  fadeout = false;
  Set_beFade_color(transColor.WithAlpha(originA));
}

void AutoFade::ResetOriginColor(Color cc) {
  originA = cc.a;
  transColor = cc.WithAlpha(0);
}

}  // namespace knoll
