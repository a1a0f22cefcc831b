/*
 * Fades a sprite between its own colour and its night colour. SunSet and SunRise start routines
 * that share Fade, which waits and then applies StepToward on a real-time beat.
 */
#include "sky/NightTeinte.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/AutoFade.h"
#include "shell/Held.h"
#include "sky/RealTimeSteps.h"

namespace knoll {

// The direction is fixed by `up`, so a channel that passes its end by part of a step stays there:
// at 0.0006 a step toward 0.6, 0.5998 becomes 0.6004 and rests.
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
  co_await Fade(fi, kSunsetWait, originColor, color, false);
}

Routine NightTeinte::FadeOut() {
  co_await Fade(fadeout, kSunriseWait, color, originColor, true);
}

Routine NightTeinte::Fade(bool& running, double wait, Color from, Color to, bool up) {
  const FlagHold held(*this, running);
  co_await RealSeconds(wait);
  // The fade starts from its far end, not from the colour the sprite shows now.
  Color now = from;
  // A fadeSpeed of 0.03 per second gives 0.0006 for each 0.02 s step.
  const float step = fadeSpeed * static_cast<float>(AutoFade::kStep);
  co_await RealTimeSteps(FadeSteps(fadeSpeed), [&] {
    now = StepToward(now, to, step, up);
    sprite->color = now;
  });
}

}  // namespace knoll
