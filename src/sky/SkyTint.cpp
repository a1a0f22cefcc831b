/*
 * Holds a sprite at its day or night colour and leaves the gradual changes to the subclass's
 * SunRise and SunSet. Started matches the sprite to the present state of the sky and subscribes to
 * its events, which drive the tint from then on. The object's AutoFade, if there is one, is told
 * the colour too, so that it doesn't fade to a stale one.
 */
#include "sky/SkyTint.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/AutoFade.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {

// A single channel may differ by just under 0.00001; a step of 1/255 already counts as different.
bool SameColor(const Color& a, const Color& b) {
  const float dr = a.r - b.r, dg = a.g - b.g, db = a.b - b.b, da = a.a - b.a;
  return dr * dr + dg * dg + db * db + da * da < 1e-10f;
}

void SkyTint::Started() {
  sprite = object().Get<SpriteRenderer>();
  if (!sprite) return;
  // Read before any tint, since a quiet turn to day restores this colour.
  originColor = sprite->color;
  const TimeOnHillState& sky = TimeOnHillStatics();
  if (!sky.day) {
    if (sky.sunRiseOrSeting) {
      SunSet();
    } else {
      sprite->color = NightColor();
    }
    if (auto* fade = object().Get<AutoFade>()) fade->ResetOriginColor(NightColor());
  } else if (sky.sunRiseOrSeting) {
    // The sprite still has its day colour here, and a sunrise has to start from night.
    SnapTo(NightColor());
    SunRise();
  }
  const bool protect = sky.day;
  if (protect && !ProtectLate()) StartRoutine(DayToNightProtect());
  TimeOnHillState& events = TimeOnHillStatics();
  onSunRise_ = events.SunRise.Subscribe([this] { SunRise(); });
  onSunSet_ = events.SunSet.Subscribe([this] { SunSet(); });
  onQuiet_ = events.TurnedQuietly.Subscribe([this] { TurnedQuietly(); });
  onCloudsGone_ = WeatherStatics().CloudsGoAway.Subscribe([this] { SetAutoFadeColorCorrect(); });
  if (protect && ProtectLate()) StartRoutine(DayToNightProtect());
}

void SkyTint::SnapTo(Color colour) {
  sprite->color = colour;
  if (auto* fade = object().Get<AutoFade>()) fade->ResetOriginColor(colour);
}

Routine SkyTint::DayToNightProtect() {
  co_await RealSeconds(kProtectSeconds);
  co_await NextFrame();
  // Night may have come by now without the tint; a fade that is running is left to finish.
  if (!TimeOnHillStatics().day && !Running()) SnapTo(NightColor());
}

void SkyTint::SetAutoFadeColorCorrect() {
  auto* fade = object().Get<AutoFade>();
  if (!fade || !sprite) return;
  fade->ResetOriginColor(sprite->color);
  StopAllRoutines();
}

void SkyTint::TurnedQuietly() {
  if (!sprite) return;
  StopAllRoutines();
  SnapTo(TimeOnHillStatics().day ? originColor : NightColor());
}

}  // namespace knoll
