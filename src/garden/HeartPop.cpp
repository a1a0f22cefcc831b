/*
 * Lets the player tap a floating heart and collect it. Step looks for a press close to the heart,
 * and Tapped does all the rest in one go: the kick, the colour, the reward, the sounds, the fade
 * and the delayed end. The time of the last save, the time of the last tune and the saved flag are
 * shared by all hearts, so a quick series of taps is handled as one.
 */
#include "garden/HeartPop.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Target.h"
#include "engine/physics/Body.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteAnimator.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/PopState.h"
#include "garden/SongPop.h"
#include "shell/SoundMaster.h"
#include "shell/SpriteAutoFade.h"

namespace knoll {
namespace {

constexpr float kHeartReach = 0.4f;
constexpr double kAfterTap = 5;
constexpr double kTuneGap = 5;
constexpr float kVolume = 1;

}  // namespace

Object& HeartPop::Bubble() const {
  return object().Parent() ? *object().Parent() : object();
}

void HeartPop::Step() {
  if (tap) return;
  InputSystem* input = InputSystem::Of(world());
  const Camera* camera = Camera::Main(world());
  if (!input || !camera || !input->PointerDown()) return;
  // A press on the interface must not reach a heart that lies behind it.
  if (input->WhatIsUnder(input->PointerPosition()).interface) return;
  if (WithinReach(camera->ScreenToWorld(input->PointerPosition()), object().Position(), kHeartReach))
    Tapped();
}

void HeartPop::Tapped() {
  // Set first and never cleared here, so one heart gives its reward only once.
  tap = true;
  if (Body* body = Bubble().Get<Body>()) body->AddForce(DrawKick(*Platform().random));
  if (auto* animator = object().Get<SpriteAnimator>()) animator->SetEnabled(true);
  if (auto* sprite = object().Get<SpriteRenderer>()) sprite->color = red;
  if (auto* fade = object().Get<SpriteAutoFade>()) fade->ResetOriginColor(red);

  const double now = world().Time().game;
  HeartPopState& heart = Statics<HeartPopState>();
  if (ObjectsMaster* objects = ObjectStatics().instance.get())
    objects->AddSomeObjectNoSave(Objects::FruitHeart, 1);
  // With the last save at 5, a tap at 10 saves, one at 11 only lowers the flag, and one at 13
  // saves again, the heart of 11 included.
  if (now - heart.interval > kHeartSaveGap) {
    ObjectsMaster::SaveObject();
    heart.saved = true;
    heart.interval = static_cast<float>(now);
  } else {
    heart.saved = false;
  }

  SoundMaster::PlayAudio(kVolume, {pop});
  // The pop sounds at every tap, the tune only when more than five seconds of game time have
  // passed since the last one.
  if (now - heart.music_gap > kTuneGap) {
    SoundMaster::PlayAudioStandard(kVolume, {music});
    heart.music_gap = static_cast<float>(now);
  }
  // A bubble that is going can no longer be reached.
  if (auto* target = object().Get<Target>()) target->SetEnabled(false);
  object().SendMessage("FadeOff");
  // The delay leaves time for the kick and the fade to be seen. Destroying the bubble takes this
  // component with it, which leads to Destroyed.
  Later("end", kAfterTap, [this] { world().Destroy(Bubble()); });
}

void HeartPop::Destroyed() {
  HeartPopState& heart = Statics<HeartPopState>();
  // The flag is shared: the first heart to go while it is down saves for the whole series, and the
  // others then find it raised. A heart that was never tapped can do this too.
  if (heart.saved) return;
  ObjectsMaster::SaveObject();
  heart.saved = true;
}

}  // namespace knoll
