/*
 * Fades a sprite's alpha between 0 and that of the remembered `origin_`, in steps of real time.
 * Activated starts the fade in, FadeOff replaces whatever runs with the fade out, and that ends by
 * hiding the object. The two flags tell which fade runs and keep a second FadeOff from starting
 * over.
 */
#include "sky/SkyFade.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/HeldFlag.h"

namespace knoll {

// At speed 2 this is 30 steps of 0.04 each, 1.2 in all: more than the full alpha range, hence the
// clamp in FadeIn and the final zero in FadeOut.
int FadeStepCount(float fadeSpeed) {
  return fadeSpeed > 0 ? static_cast<int>(60.0f / fadeSpeed) : 0;
}

Routine RealTimeSteps(int count, std::function<void()> step) {
  const double start = CurrentWorld().Time().real;
  for (int done = 0; done < count;) {
    const double now = CurrentWorld().Time().real;
    // The added 1 makes the first step run at once; 0.05 s after the start, 2 + 1 = 3 steps are
    // due.
    const int due = std::min(count, static_cast<int>((now - start) / SkyFade::kStep) + 1);
    for (; done < due; ++done) step();
    if (done < count) co_await NextFrame();
  }
}

void SkyFade::Created() {
  sprite_ = object().Get<SpriteRenderer>();
  if (sprite_) origin_ = sprite_->color;
}

void SkyFade::Activated() {
  if (!sprite_) return;
  if (appearAtOnce) {
    SetAlpha(origin_.a);
  } else {
    SetAlpha(0);
    StartRoutine(FadeIn());
  }
}

void SkyFade::Deactivated() {
  // A `fadingOut_` left set would make FadeOff ignore later calls.
  fadingIn_ = fadingOut_ = false;
}

bool SkyFade::Received(std::string_view message) {
  if (message != "FadeOff") return false;
  FadeOff();
  return true;
}

void SkyFade::FadeOff() {
  if (!sprite_ || !IsActive() || fadingOut_ || sprite_->color.a <= 0) return;
  StopAllRoutines();
  fadingIn_ = false;
  StartRoutine(FadeOut());
}

void SkyFade::SetAlpha(float alpha) {
  sprite_->color = origin_.WithAlpha(alpha);
}

Routine SkyFade::FadeIn() {
  {
    const HeldFlag held(*this, fadingIn_);
    const float step = fadeSpeed * static_cast<float>(kStep);
    co_await RealTimeSteps(FadeStepCount(fadeSpeed),
                           [&] { SetAlpha(std::min(origin_.a, sprite_->color.a + step)); });
  }
  if (stayFor > 0) {
    co_await RealSeconds(stayFor);
    co_await FadeOut();
  }
}

Routine SkyFade::FadeOut() {
  {
    const HeldFlag held(*this, fadingOut_);
    const float step = fadeSpeed * static_cast<float>(kStep);
    co_await RealTimeSteps(FadeStepCount(fadeSpeed), [&] { SetAlpha(sprite_->color.a - step); });
  }
  SetAlpha(0);
  // Hiding ends this routine, so it comes last.
  object().SetActive(false);
}

}  // namespace knoll
