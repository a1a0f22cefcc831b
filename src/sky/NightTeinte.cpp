#include "sky/NightTeinte.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "sky/SkyFade.h"

namespace knoll {

Color StepToward(Color from, const Color& to, float step, bool up) {
  auto move = [&](float& channel, float end) {
    if (up && channel < end) channel += step;
    if (!up && channel > end) channel -= step;
  };
  move(from.r, to.r);
  move(from.g, to.g);
  move(from.b, to.b);
  move(from.a, to.a);
  return from;
}

void NightTeinte::SunRise() {
  if (!sprite || SameColor(sprite->color, originColor) || fadeout || !object().ActiveInHierarchy()) return;
  StartRoutine(FadeOut());
}

void NightTeinte::SunSet() {
  if (!sprite || fi || !object().ActiveInHierarchy()) return;
  StartRoutine(FadeIn());
}

Routine NightTeinte::FadeIn() {
  fi = true;
  co_await RealSeconds(kSunsetWait);
  Color now = originColor;
  const float step = fadeSpeed * static_cast<float>(SkyFade::kStep);
  co_await RealTimeSteps(FadeStepCount(fadeSpeed), [&] {
    now = StepToward(now, color, step, false);
    sprite->color = now;
  });
  fi = false;
}

Routine NightTeinte::FadeOut() {
  fadeout = true;
  co_await RealSeconds(kSunriseWait);
  Color now = color;
  const float step = fadeSpeed * static_cast<float>(SkyFade::kStep);
  co_await RealTimeSteps(FadeStepCount(fadeSpeed), [&] {
    now = StepToward(now, originColor, step, true);
    sprite->color = now;
  });
  fadeout = false;
}

}  // namespace knoll
