/*
 * Keeps a star field at an angle computed afresh from the device clock, so late or skipped
 * refreshes leave no drift. A minute loop writes that angle, while a second routine lets the
 * player drag the field at night. The two share `manual` and `lastAngle`: the minute loop holds
 * back while a manual turn is on and the seed panel is open.
 */
#include "sky/StarsRotate.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "garden/GardenState.h"
#include "platform/store/DeviceClock.h"
#include "shell/BlackModeState.h"
#include "sky/ConstellationState.h"
#include "sky/StarChart.h"
#include "sky/TimeOnHillState.h"

namespace knoll {

void StarsRotate::Started() {
  StarsRotateState& state = Statics<StarsRotateState>();
  // The first field with constellations registers itself, as SunnyMagic reaches the sky through
  // this instance.
  if (!state.instance && constellations) state.instance = this;
  // The sign must flip before the first Angle() call, which reads speed.
  if (reflet) speed = -speed;
  object().SetLocalRotation(Angle());
  StartRoutine(Updating());
}

void StarsRotate::Destroyed() {
  StarsRotateState& state = Statics<StarsRotateState>();
  if (state.instance.get() == this) state.instance = nullptr;
}

float StarsRotate::Angle() const {
  return SiderealTurn(start, Platform().clock->LocalNow(), speed);
}

Routine StarsRotate::Updating() {
  while (true) {
    co_await RealSeconds(kUpdateSeconds);
    while (Statics<BlackModeState>().blackMode || (manual && SeedPanelStatics().seedTime))
      co_await NextFrame();
    const float angle = Angle();
    object().SetLocalRotation(angle);
    if (manual) lastAngle = angle;
  }
}

void StarsRotate::AddConstellations() {
  if (!TimeOnHillStatics().day && !manual) StartRoutine(HandRotation());
  if (TimeOnHillStatics().day || !constellations || have_constellations) return;
  constellations->SetActive(true);
  have_constellations = true;
}

void StarsRotate::StopManual() {
  manual = false;
}

Routine StarsRotate::HandRotation() {
  manual = true;
  dragStart_ = {0, 0};
  const float angle = Angle();
  // The limits stay fixed around the angle at which the manual turn began, however many drags
  // follow.
  const float low = angle - kHandLimit, high = angle + kHandLimit;
  lastAngle = angle;
  float current = angle;
  while (manual) {
    if (ConstellationStatics().complete) {
      co_await GameSeconds(kEndAfterNote);
      manual = false;
      Drag(low, high, current);
      co_return;
    }
    if (SeedPanelStatics().seedTime) Drag(low, high, current);
    co_await NextFrame();
  }
}

void StarsRotate::Drag(float low, float high, float& current) {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!input || !camera) return;
  if (input->PointerDown()) dragStart_ = glm::vec2(camera->ScreenToWorld(input->PointerPosition()));
  // A start of (0, 0) stands for no press yet.
  if (dragStart_ == glm::vec2(0, 0) || !input->PointerHeld()) {
    if (input->PointerUp()) lastAngle = current;
    return;
  }
  const float b = camera->ScreenToWorld(input->PointerPosition()).x - dragStart_.x;
  if (std::abs(b) <= kDeadZone) return;
  // Taking the dead zone off avoids a jump at its edge: a drag of 1.5 units turns the field by -20
  // * (1.5 - 0.5) = -20 degrees from lastAngle.
  current = std::clamp(lastAngle - kDegreesPerUnit * (b - kDeadZone * (b > 0 ? 1.0f : -1.0f)), low, high);
  object().SetLocalRotation(current);
}

}  // namespace knoll
