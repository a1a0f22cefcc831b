/*
 * Keeps a bird or insect source going in an endless cycle of runs and random rests, for as long as
 * the source exists. The first component to be created registers itself as the shared instance; a
 * later one disables itself, and its PlaySounds then returns at once.
 */
#include "shell/BgSounds.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "platform/store/Random.h"
#include "shell/Ambience.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr double kRecheckAtOtherTime = 200;
constexpr float kTroughLow = 0.15f;
constexpr float kTroughHigh = 0.45f;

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
    // `onlyByDay` is false, so a run under way at nightfall or daybreak plays to its end; the day
    // check above applies only between runs.
    co_await AmbienceRun(source, kTroughLow, kTroughHigh, false);
    co_await GameSeconds(random.Integer(kAmbienceRestLow, kAmbienceRestHigh));
  }
}

}  // namespace knoll
