/*
 * Plays weather sounds on two lists of sources, one for ambiences and one for rain. Prepare picks
 * a source and a random clip; the caller then plays it once or starts a routine that alternates
 * swells with rests. When the rain stops, a shared flag ends the rain routines while the rain
 * sources fade out.
 */
#include "shell/WeatherSound.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "platform/store/Random.h"
#include "shell/Ambience.h"
#include "shell/SoundMaster.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr int kFirstWaitLow = 5;
constexpr int kFirstWaitHigh = 20;
constexpr float kTroughLow = 0.45f;
constexpr float kTroughHigh = 0.65f;
constexpr float kLowPitch = 0.95f;
constexpr float kHighPitch = 1.05f;

}  // namespace

void WeatherSound::Created() {
  WeatherSoundState& state = Statics<WeatherSoundState>();
  // A second instance disables itself and leaves before subscribing, so the first one alone hears
  // RainStop.
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  rainStopped_ = WeatherStatics().RainStop.Subscribe([this] { RainStop(); });
}

AudioSource* WeatherSound::Prepare(const std::vector<Ref<AudioSource>>& sources,
                                   const std::vector<std::string>& clip) {
  if (clip.empty() || sources.empty() || !IsActive()) return nullptr;
  std::vector<bool> playing;
  // An empty reference counts as not playing, so it may be picked; the null check after the pick
  // catches that.
  for (const Ref<AudioSource>& source : sources) playing.push_back(source && source->IsPlaying());
  AudioSource* source = sources[PickSource(playing)].get();
  if (source == nullptr) return nullptr;
  // The upper bound is exclusive: three clips give an index from 0 to 2.
  const int drawn = Platform().random->Integer(0, static_cast<int>(clip.size()));
  source->SetClip(clip[static_cast<std::size_t>(drawn)]);
  return source->Clip() ? source : nullptr;
}

void WeatherSound::PlayAudioForever(const std::vector<std::string>& clip) {
  if (AudioSource* source = Prepare(audios, clip)) StartRoutine(AmbienceCycle(source));
}

void WeatherSound::PlayRainSounds(const std::vector<std::string>& clip) {
  if (AudioSource* source = Prepare(along_rains, clip)) StartRoutine(RainCycle(source));
}

void WeatherSound::PlayAudioOnce(float volume, const std::vector<std::string>& clip) {
  AudioSource* source = Prepare(audios, clip);
  if (source == nullptr) return;
  source->SetLoop(false);
  source->SetVolume(volume);
  source->SetPitch(Platform().random->Real(kLowPitch, kHighPitch));
  source->Play();
}

void WeatherSound::RainStop() {
  // The flag goes up before the fades start, so a rain cycle cannot begin another swell against
  // them.
  rainStop = true;
  for (const Ref<AudioSource>& source : along_rains)
    if (source) StartRoutine(AmbienceFadeOut(source));
}

Routine WeatherSound::AmbienceCycle(Ref<AudioSource> source) {
  platform::Random& random = *Platform().random;
  // Waits 5 to 19 seconds, so ambiences started together do not all swell at once.
  co_await GameSeconds(random.Integer(kFirstWaitLow, kFirstWaitHigh));
  while (source) {
    co_await AmbienceRun(source, kTroughLow, kTroughHigh, true);
    co_await GameSeconds(random.Integer(kAmbienceRestLow, kAmbienceRestHigh));
  }
}

Routine WeatherSound::RainCycle(Ref<AudioSource> source) {
  platform::Random& random = *Platform().random;
  while (source && !rainStop) {
    // The run gets the flag's address and can therefore notice the rain stopping midway; the check
    // after it skips the rest period.
    co_await AmbienceRun(source, kTroughLow, kTroughHigh, true, &rainStop);
    if (rainStop) co_return;
    co_await GameSeconds(random.Integer(kAmbienceRestLow, kAmbienceRestHigh));
  }
}

}  // namespace knoll
