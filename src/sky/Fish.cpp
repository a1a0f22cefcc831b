/*
 * Swims a fish in spurts until it has had its number of swims or a finger comes near. Swim runs as
 * a routine, while Step and TriggerEntered break in on it between its waits. Both ends lead to
 * Leave, which sets destroy; Swim and Step test that flag, so a fish leaves once and the shared
 * count falls once.
 */
#include "sky/Fish.h"

#include <cmath>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "garden/TreeSelf.h"
#include "platform/store/Random.h"
#include "shell/Tip_Disposable.h"
#include "sky/HillTrees.h"
#include "sky/WildlifeState.h"

namespace knoll {
namespace {

constexpr int kSwimsLow = 20, kSwimsEnd = 50;
constexpr float kTurnChance = 0.3f;
constexpr float kPushLow = 8, kPushHigh = 15;
constexpr float kRiseHigh = 2;
constexpr float kTurnPush = 2;
constexpr int kRestLow = 1, kRestEnd = 20;
constexpr glm::vec2 kDart{20, -2};

}  // namespace

bool FacesFinger(int faceRight, float fishX, float fingerX) {
  // With the finger exactly at the fish's x the answer is false either way, so the fish darts on
  // without turning.
  return faceRight > 0 ? fingerX > fishX : fingerX < fishX;
}

void Fish::Started() {
  StartRoutine(Swim());
}

Routine Fish::Swim() {
  platform::Random& random = *Platform().random;
  const int swims = random.Integer(kSwimsLow, kSwimsEnd);
  for (int i = 0; i < swims && !destroy; ++i) {
    if (random.Real(0, 1) < kTurnChance) Turn();
    const float f = random.Real(kPushLow, kPushHigh);
    if (rigid) rigid->AddForce({f * static_cast<float>(faceRight), random.Real(-kRiseHigh, kRiseHigh)});
    SetSwimming(true);
    const glm::vec3 before = object().Position();
    // A harder push gets a longer glide: 8 lasts 1.6 s and 15 lasts 3 s.
    co_await GameSeconds(f / 5);
    // Leave may have run during the glide; going on would halve the speed of the dart and stop the
    // swimming animation.
    if (destroy) co_return;
    // A fish that has not moved at all is held by something, so it tries the other way.
    if (object().Position() == before) Turn();
    if (rigid) rigid->SetVelocity(rigid->Velocity() * 0.5f);
    SetSwimming(false);
    co_await GameSeconds(random.Integer(kRestLow, kRestEnd));
  }
  if (!destroy) Leave();
}

void Fish::SetSwimming(bool on) {
  if (animator) animator->SetFlag("swim", on);
}

void Fish::Turn() {
  faceRight = -faceRight;
  const glm::vec3 size = object().LocalScale();
  // The absolute value takes off the old mirroring, so the sign comes from faceRight alone.
  object().SetLocalScale({std::abs(size.x) * static_cast<float>(faceRight), size.y, size.z});
  if (!rigid) return;
  // The old speed is cleared first, or the small push would be lost against it.
  rigid->SetVelocity({0, 0});
  rigid->AddForce({kTurnPush * static_cast<float>(faceRight), 0});
}

void Fish::TriggerEntered(Object& other) {
  if (other.Name() == "FishCollider") Turn();
}

void Fish::Step() {
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (destroy || !input || !camera || !input->PointerDown()) return;
  const glm::vec3 finger = camera->ScreenToWorld(input->PointerPosition());
  glm::vec3 d = object().Position() - finger;
  d.z = 0;
  if (glm::dot(d, d) > kReach) return;
  // Turning comes before Leave because the dart follows faceRight.
  if (FacesFinger(faceRight, object().Position().x, finger.x)) Turn();
  Leave();
}

void Fish::Leave() {
  destroy = true;
  if (rigid) rigid->AddForce({kDart.x * static_cast<float>(faceRight), kDart.y});
  SetSwimming(true);
  object().SendMessage("FadeOff");
  Ref<Object> made = ripple ? &ripple(object().Position()) : nullptr;
  Later("Gone", kLeaveSeconds, [this, made] {
    if (made) world().Destroy(*made);
    world().Destroy(object());
    // The fish counts against the pool's cap until it is gone, two seconds after it starts to
    // leave.
    --WildlifeStatics().num;
  });
  WildlifeState& wildlife = WildlifeStatics();
  TreeSelf* revered = StandingSheShen();
  if (wildlife.dragonfish || !revered || Platform().random->Integer(0, kDragonOdds) != kDragonNumber) return;
  wildlife.dragonfish = true;
  revered->LongerMyLife(1);
  Tip_Disposable::ShowMenucsv("tip-dragonfish");
}

}  // namespace knoll
