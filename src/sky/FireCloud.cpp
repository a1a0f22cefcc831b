/*
 * Burns a cloud through two colour fades in real time. SunSet and SunRise each start a routine
 * that goes through Burn, which awaits one Stage for the fire colour and another for the end
 * colour.
 */
#include "sky/FireCloud.h"

#include <cmath>

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/AutoFade.h"
#include "shell/Held.h"
#include "sky/RealTimeSteps.h"

namespace knoll {

Color ToColor(Color current, const Color& aim, const Color& speed) {
  auto move = [](float& channel, float target, float by) {
    // A channel stops within one step of its target, so it never swings past it but may end
    // slightly off.
    if (std::abs(target - channel) > std::abs(by)) channel += by;
  };
  move(current.r, aim.r, speed.r);
  move(current.g, aim.g, speed.g);
  move(current.b, aim.b, speed.b);
  move(current.a, aim.a, speed.a);
  return current;
}

Color FireCloud::ColorSpeed(const Color& a, const Color& to_b) const {
  // With a step of 0.02 s and fadeSpeed 0.15, k is 0.003: red going from 0.4 to 1 gains 0.0018 a
  // step.
  const float k = static_cast<float>(AutoFade::kStep) * fadeSpeed;
  return {(to_b.r - a.r) * k, (to_b.g - a.g) * k, (to_b.b - a.b) * k, (to_b.a - a.a) * k};
}

void FireCloud::SunRise() {
  if (!sprite || SameColor(sprite->color, originColor) || fadeout) return;
  StartRoutine(FadeOut());
}

void FireCloud::SunSet() {
  if (!sprite || fi) return;
  StartRoutine(FadeIn());
}

Routine FireCloud::Stage(Color target) {
  const Color speed = ColorSpeed(sprite->color, target);
  co_await RealTimeSteps(FadeSteps(fadeSpeed),
                         [&] { sprite->color = ToColor(sprite->color, target, speed); });
}

Routine FireCloud::FadeIn() {
  co_await Burn(fi, kSunsetWait, fireColor_sunset, kSunsetPause, nightColor);
}

Routine FireCloud::FadeOut() {
  co_await Burn(fadeout, kSunriseWait, fireColor_sunrise, kSunrisePause, originColor);
}

Routine FireCloud::Burn(bool& running, double wait, Color fire, double pause, Color end) {
  const FlagHold held(*this, running);
  co_await RealSeconds(wait);
  co_await Stage(fire);
  co_await RealSeconds(pause);
  co_await Stage(end);
}

}  // namespace knoll
