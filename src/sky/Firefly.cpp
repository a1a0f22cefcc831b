/*
 * Lights a summer firefly by night and moves it about its home. DayAndNight watches the hour and
 * calls Light or GoOut, and Light starts Wander. Wander and a touch in Step both write target and
 * speed, and FixedStep carries the firefly there. The flag fire gates all movement.
 */
#include "sky/Firefly.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "shell/AutoFade.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "sky/TimeOnHillState.h"
#include "sky/Wander.h"

namespace knoll {

void Firefly::Started() {
  platform::Random& random = *Platform().random;
  if (EntreStatics().my_season != Season::summer || random.Integer(0, 2) == 0) {
    world().Destroy(object());
    return;
  }
  sprite_ = object().Get<SpriteRenderer>();
  fade_ = object().Get<AutoFade>();
  // Dark until it lights: its fade, which began to fade it in when it was made, waits for the night too.
  if (fade_) fade_->SetEnabled(false);
  if (sprite_) sprite_->SetEnabled(false);
  origin = object().Position();
  target = origin + kRange * RandomInUnitDisc(random);
  waitTime = random.Real(5, 10);
  normalSpeed = speed;
  quickSpeed = 2 * speed;
  StartRoutine(DayAndNight());
}

Routine Firefly::DayAndNight() {
  co_await NextFrame();
  while (true) {
    const bool day = TimeOnHillStatics().day;
    if (day && fire) GoOut();
    if (!day && !fire) {
      co_await GameSeconds(Platform().random->Real(0, 10));
      Light();
    }
    // The hour is read once a round, so nightfall or daybreak may be noticed up to 100 real
    // seconds late.
    co_await RealSeconds(kCheckSeconds);
  }
}

void Firefly::Light() {
  if (fade_) fade_->SetEnabled(true);
  if (sprite_) sprite_->SetEnabled(true);
  fire = true;
  if (fade_) fade_->FadeOn();
  // An earlier Wander may still be asleep when the firefly lights again; it then simply goes on,
  // and a second one would fight it over target.
  if (!flycoro) {
    flycoro = true;
    StartRoutine(Wander());
  }
  if (anime) anime->SetFlag(Platform().random->Integer(0, 2) == 0 ? "Firefly01" : "Firefly02", true);
}

void Firefly::GoOut() {
  fire = false;
  if (fade_) fade_->FadeOff();
  Later("Hide", kOutAfter, [this] {
    // The sprite stays if the firefly has been lit again during the two seconds.
    if (sprite_ && !fire) sprite_->SetEnabled(false);
  });
}

Routine Firefly::Wander() {
  while (true) {
    co_await GameSeconds(waitTime);
    // Black mode is tested before fire, so the routine outlasts it and only waits another round.
    if (Statics<BlackModeState>().blackMode) continue;
    if (!fire) break;
    target = NextWanderTarget(object().Position(), origin, kRange, *Platform().random);
    // Ends a dart: the quick speed set by a touch lasts until the next wander target is drawn.
    speed = normalSpeed;
  }
  flycoro = false;
}

void Firefly::FixedStep() {
  if (!fire || Statics<BlackModeState>().blackMode) return;
  const glm::vec3 here = object().Position(), d = target - here;
  if (glm::dot(d, d) <= kNear) return;
  object().SetPosition(MoveToward(here, target, speed * static_cast<float>(EngineTime::kFixedDelta)));
}

void Firefly::Step() {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!fire || !input || !camera || !input->PointerDown()) return;
  const glm::vec3 finger = camera->ScreenToWorld(input->PointerPosition());
  glm::vec3 d = object().Position() - finger;
  // Only the distance on screen counts, not the depth; 0.1 squared is about 0.32 units.
  d.z = 0;
  if (glm::dot(d, d) > kNear) return;
  target = FleeTarget(object().Position(), finger, kRange);
  speed = quickSpeed;
}

}  // namespace knoll
