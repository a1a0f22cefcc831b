/*
 * Flies a butterfly toward a single target point that several methods may move. Started draws its
 * speed, size and first target, Wander picks a new one after each wait, and Step may replace it
 * with the pointer's place. FixedStep only ever moves toward the current target, and black mode
 * halts both that and the choice of wander targets.
 */
#include "sky/Papillon.h"

#include <functional>
#include <optional>
#include <string>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/SpriteAutoFade.h"
#include "sky/TimeOnHillState.h"
#include "sky/Wander.h"
#include "sky/WildlifeState.h"

namespace knoll {

// The stream is made at the first draw, so the hill id must be set by then. It is kept in the
// wildlife state, and every butterfly's draw advances the same sequence.
platform::Random& ButterflyChance() {
  std::optional<platform::Random>& chance = WildlifeStatics().butterflyChance;
  if (!chance) chance.emplace(std::hash<std::string>{}(EntreStatics().seed_id + "/butterflies"));
  return *chance;
}

void Papillon::SetColor(Color c, int layer) {
  if (auto* sprite = object().Get<SpriteRenderer>()) {
    sprite->color = c;
    sprite->sortingLayer = layer;
  }
  // It is fading in as it comes out, and goes on fading in its new colour.
  if (auto* fade = object().Get<SpriteAutoFade>()) fade->ResetOriginColor(c);
}

void Papillon::Created() {
  ++WildlifeStatics().count;
}

void Papillon::Destroyed() {
  --WildlifeStatics().count;
}

void Papillon::Started() {
  platform::Random& random = ButterflyChance();
  speed = random.Real(0.2f, 0.4f);
  // Its size is drawn about the size its template gives it.
  const float r = random.Real(0.5f, 1);
  const glm::vec3 size = object().LocalScale();
  object().SetLocalScale({size.x * r, size.y * r, 1});
  origin = object().Position();
  target = origin + kRange * RandomInUnitDisc(random);
  Face();
  waitTime = random.Real(5, 10);
  if (auto* animator = object().Get<SpriteAnimator>()) {
    const float pace = random.Real(1, 1.25f);
    for (AnimationClip& clip : animator->clips) clip.framesPerSecond *= pace;
  }
  flycoro = true;
  StartRoutine(Wander());
}

Routine Papillon::Wander() {
  while (true) {
    // Daylight is looked at only between waits, so after nightfall the butterfly may fly on for up
    // to one waitTime, 5 to 10 game seconds, before it fades.
    if (!TimeOnHillStatics().day) {
      object().SendMessage("FadeOff");
      break;
    }
    co_await GameSeconds(waitTime);
    if (Statics<BlackModeState>().blackMode) continue;
    target = NextWanderTarget(object().Position(), origin, kRange, ButterflyChance());
    Face();
  }
  flycoro = false;
}

// Turning negates the x scale, so it must happen only when the side changes. A target straight
// above or below counts as being on the right.
void Papillon::Face() {
  const bool left = target.x < object().Position().x;
  if (left != faceRight) return;
  faceRight = !faceRight;
  glm::vec3 scale = object().LocalScale();
  scale.x = -scale.x;
  object().SetLocalScale(scale);
}

void Papillon::FixedStep() {
  if (Statics<BlackModeState>().blackMode) return;
  const glm::vec3 here = object().Position(), d = target - here;
  // The distance is compared squared, so the butterfly comes to rest about 0.32 units from its
  // target.
  if (glm::dot(d, d) <= kNear) return;
  object().SetPosition(MoveToward(here, target, speed * static_cast<float>(EngineTime::kFixedDelta)));
}

void Papillon::Step() {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!input || !camera || !input->PointerDown()) return;
  // waitTime doubles as the chance to follow: of draws from 0 to 25, a wait of 5 accepts about one
  // in five and a wait of 10 two in five.
  if (ButterflyChance().Real(0, kFollowOdds) > waitTime) return;
  glm::vec3 finger = camera->ScreenToWorld(input->PointerPosition());
  finger.z = 0;
  if (glm::length(finger - object().Position()) <= kTapNear) return;
  target = finger;
  Face();
}

}  // namespace knoll
