/*
 * Shows or hides a bottle as day and night change. At creation and then every so many frames,
 * Transition first sets how fast the fade runs, and Check then opens or closes the bottle by the
 * hour. The flag on holds the state reached, so a check that finds the bottle already open does
 * nothing.
 */
#include "garden/LightInBottle.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiImage.h"
#include "shell/AutoFade.h"
#include "shell/BlackModeState.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr float kTurningSlowdown = 0.1f;
constexpr double kTurningSeconds = 2;
constexpr double kCloseDelay = 1;

}  // namespace

void LightInBottle::Created() {
  fade_ = object().Get<AutoFade>();
  // The normal speed is kept here, because Transition overwrites the one in the fade and has to
  // restore it.
  if (fade_) fadeSpeed_ = fade_->fadeSpeed;
  Transition();
  Check();
}

void LightInBottle::Step() {
  // At 60 frames a second, 4001 frames are about 67 seconds between checks.
  if (world().Time().frame % kCheckFrames != 0 || Statics<BlackModeState>().blackMode) return;
  Transition();
  Check();
}

void LightInBottle::Transition() {
  if (!fade_ || !TimeOnHillStatics().sunRiseOrSeting) return;
  fade_->appearAtOnce = false;
  // A tenth of the normal speed, for the two seconds until the callback below puts it back.
  fade_->fadeSpeed = fadeSpeed_ * kTurningSlowdown;
  Later("turned", kTurningSeconds, [this] {
    if (!fade_) return;
    fade_->appearAtOnce = true;
    fade_->fadeSpeed = fadeSpeed_;
  });
}

void LightInBottle::Check() {
  if (BottleOpen(sun, TimeOnHillStatics().day)) {
    if (on) return;
    on = true;
    if (auto* image = object().Get<UiImage>()) image->SetEnabled(true);
    if (fade_) fade_->SetEnabled(true);
    object().SetActive(true);
    // As when the fade is switched on again: at once outside the sky's turning, fading in during it.
    if (fade_ && fade_->appearAtOnce) {
      fade_->AppearAtOnce();
    } else if (fade_) {
      fade_->FadeOn();
    }
    return;
  }
  if (fade_) fade_->appearAtOnce = true;
  Later("close", kCloseDelay, [this] {
    // Looked at again after the delay, so a bottle already closed is not faded out twice.
    if (!on) return;
    on = false;
    object().SendMessage("FadeOff");
  });
}

void LightInBottle::Deactivated() {
  // Only a closed bottle switches its fade and image off; Check enables both again before it
  // activates the object.
  if (on) return;
  if (fade_) fade_->SetEnabled(false);
  if (auto* image = object().Get<UiImage>()) image->SetEnabled(false);
}

void LightInBottle::WakeUp() {
  object().SetActive(true);
}

}  // namespace knoll
