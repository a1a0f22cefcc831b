#include "shell/BgSounds.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "platform/store/Random.h"
#include "shell/Swell.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr double kRecheckAtOtherTime = 200;
constexpr int kFramesPerSecond = 60;
constexpr double kRunTail = 10;
constexpr int kFadeOutFrames = 600;
constexpr float kFadeOutPerSecond = 0.1f;
constexpr int kRestLow = 20;
constexpr int kRestHigh = 120;

}  // namespace

void BgSounds::Created() {
  BgSoundsState& state = Statics<BgSoundsState>();
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
}

void BgSounds::PlaySounds(const std::string& clip, bool playWhileDaytime) {
  if (clip.empty() || !IsActive()) return;
  Ref<AudioSource> source = playWhileDaytime ? Bird : Insect;
  if (!source) return;
  source->SetClip(clip);
  if (!source->Clip()) return;
  StartRoutine(SwellCycle(source, playWhileDaytime));
}

Routine BgSounds::SwellCycle(Ref<AudioSource> source, bool daytime) {
  platform::Random& random = *Platform().random;
  while (source) {
    if (Statics<TimeOnHillState>().day != daytime) {
      source->Stop();
      co_await RealSeconds(kRecheckAtOtherTime);
      continue;
    }
    Swell swell;
    swell.Begin(random);
    const double length = source->Clip() ? source->Clip()->Seconds() : 0;
    const double run = random.Real(static_cast<float>(length / 2), static_cast<float>(length));
    source->SetLoop(true);
    source->SetVolume(0);
    source->Play();
    const int swellFrames = static_cast<int>((run - kRunTail) * kFramesPerSecond);
    for (int i = 0; i < swellFrames && source; ++i) {
      swell.Step(static_cast<float>(world().Time().delta), random);
      source->SetVolume(swell.volume);
      co_await NextFrame();
    }
    for (int i = 0; i < kFadeOutFrames && source; ++i) {
      source->SetVolume(source->Volume() - kFadeOutPerSecond * static_cast<float>(world().Time().delta));
      co_await NextFrame();
    }
    if (!source) co_return;
    source->Stop();
    co_await GameSeconds(random.Integer(kRestLow, kRestHigh));
  }
}

}  // namespace knoll
