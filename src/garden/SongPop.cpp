/*
 * Moves a bird-song bubble up each fixed step with a fading drift added, and ends it by a tap, by
 * a check that it has risen out of sight, or by a timer. The first two set the tap flag at once,
 * so Step looks for neither again. Songs are paid from a density held in shared state, which goes
 * back to its start value after each payment.
 */
#include "garden/SongPop.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/input/Target.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/PopState.h"
#include "neighbours/TravelState.h"
#include "platform/store/Random.h"
#include "shell/EntreSceneState.h"
#include "shell/SoundMaster.h"

namespace knoll {
namespace {

constexpr double kLifetime = 240;
constexpr double kAfterTap = 5;
constexpr float kSongReach = 0.5f;
constexpr float kOutOfSight = 22;
constexpr long long kSightCheckFrames = 200;
constexpr int kDriftSteps = 300;
constexpr float kDriftShare = 0.05f;
constexpr float kDriftDecay = 0.96f;
constexpr float kBaseRise = 0.1f;
constexpr float kPopVolume = 0.5f;
constexpr float kSongVolume = 1;

}  // namespace

// The outer draws stay as they are and the weak ones jump past them: -14 becomes -29, 0 becomes
// 15, 14 becomes 29, while -18 stays -18.
int KickSideways(int drawn) {
  if (drawn >= -14 && drawn < 0) return drawn - 15;
  if (drawn >= 0 && drawn <= 14) return drawn + 15;
  return drawn;
}

int KickUpward(int drawn) {
  if (drawn >= -4 && drawn < 0) return drawn - 10;
  if (drawn >= 0 && drawn <= 4) return drawn + 5;
  return drawn;
}

glm::vec2 DrawKick(platform::Random& random) {
  const int x = KickSideways(random.Integer(-20, 20));
  const int y = KickUpward(random.Integer(-20, 10));
  return {static_cast<float>(x), static_cast<float>(y)};
}

// Because the distance stays squared, the reach of 0.5 used for taps is about 0.71 world units.
bool WithinReach(glm::vec3 pointer, glm::vec3 bubble, float reach) {
  const glm::vec2 d = glm::vec2(pointer) - glm::vec2(bubble);
  return glm::dot(d, d) <= reach;
}

void CollectSongs(int songs, double now) {
  ObjectsMaster* objects = ObjectStatics().instance.get();
  SongPopState& song = Statics<SongPopState>();
  if (objects) objects->AddSomeObjectNoSave(Objects::BirdSongs, songs);
  // The time moves only when a save happens, so quick taps cannot keep putting it off. After a
  // save at 100, a tap at 104 only raises the flag, and one at 109 saves and lowers it.
  if (now - song.last_collect_time > kSongSaveGap) {
    ObjectsMaster::SaveObject();
    song.last_collect_time = static_cast<float>(now);
    Statics<AddPopState>().catchpop = false;
  } else {
    Statics<AddPopState>().catchpop = true;
  }
  if (EntreStatics().neighbor) Statics<TravelState>().birdsong += songs;
}

Object& SongPop::Bubble() const {
  return object().Parent() ? *object().Parent() : object();
}

void SongPop::Started() {
  Statics<SongPopState>().sum += 1;
  // Lets Destroyed take back only what was added here; a bubble destroyed before its start would
  // otherwise lower the shared count.
  counted_ = true;
  platform::Random& random = *Platform().random;
  if (random.Integer(0, 10) > 4 && !musicSpr.Empty())
    if (auto* sprite = object().Get<SpriteRenderer>()) sprite->sprite = musicSpr;
  StartRoutine(Drift({static_cast<float>(random.Integer(-10, 10)), 0}));
  Later("end", kLifetime, [this] { world().Destroy(Bubble()); });
  a = random.Real(0.001f, 0.005f);
}

void SongPop::Destroyed() {
  if (counted_) Statics<SongPopState>().sum -= 1;
}

void SongPop::FixedStep() {
  const float step = static_cast<float>(EngineTime::kFixedDelta);
  t += step;
  // Speed grows linearly with age: at the highest draw of a, 0.005, it goes from 0.1 to 1.3 units
  // a second over the full 240 seconds.
  v = t * a + kBaseRise;
  delta_s = v * step;
  Bubble().Translate({0, delta_s, 0});
}

// The push shrinks by 4 percent each step, so the factors add up to nearly 25 and the whole drift
// comes to about 1.25 times the force times one fixed step.
Routine SongPop::Drift(glm::vec2 force) {
  const float step = static_cast<float>(EngineTime::kFixedDelta);
  for (int i = 0; i < kDriftSteps; ++i) {
    co_await NextFixedStep();
    Bubble().Translate(glm::vec3(force * step * kDriftShare, 0));
    force *= kDriftDecay;
  }
}

void SongPop::Step() {
  if (tap) return;
  // Height is looked at only on every 200th frame, so a bubble may rise somewhat past the limit
  // before it is gathered.
  if (world().Time().frame % kSightCheckFrames == 0 && object().Position().y > kOutOfSight) {
    AutoGather();
    return;
  }
  InputSystem* input = InputSystem::Of(world());
  const Camera* camera = Camera::Main(world());
  if (!input || !camera || !input->PointerDown()) return;
  if (input->WhatIsUnder(input->PointerPosition()).interface) return;
  if (WithinReach(camera->ScreenToWorld(input->PointerPosition()), object().Position(), kSongReach)) Tapped();
}

void SongPop::Tapped() {
  tap = true;
  SongPopState& song = Statics<SongPopState>();
  CollectSongs(song.density, world().Time().game);
  song.density = kSongDensityStart;
  StartRoutine(Drift(DrawKick(*Platform().random)));
  // A bubble that is going can no longer be reached.
  if (auto* target = object().Get<Target>()) target->SetEnabled(false);
  object().SendMessage("FadeOff");
  // The long timer gives way to a short one under the same name, which leaves the bubble 5 seconds
  // to fade and fly off.
  CancelLater("end");
  Later("end", kAfterTap, [this] { world().Destroy(Bubble()); });
  SoundMaster::PlayAudio(kPopVolume, {pop});
  SoundMaster::PlayAudio(kSongVolume, sounds);
}

void SongPop::AutoGather() {
  tap = true;
  // The draw runs from 0 to 19: half of the bubbles sing as they go, and only a 2, one in twenty,
  // pays the songs. Otherwise the density stays for a later bubble.
  const int r = Platform().random->Integer(0, 20);
  if (r <= 9) SoundMaster::PlayAudio(kSongVolume, sounds);
  if (r == 2) {
    SongPopState& song = Statics<SongPopState>();
    if (ObjectsMaster* objects = ObjectStatics().instance.get())
      objects->AddSomeObject(Objects::BirdSongs, song.density);
    if (EntreStatics().neighbor) Statics<TravelState>().birdsong += song.density;
    song.density = kSongDensityStart;
  }
  world().Destroy(Bubble());
}

}  // namespace knoll
