/*
 * Plays one-shot clips through the SoundMaster registered in the run state. The static calls
 * differ only in pitch, do nothing while no instance is registered, and meet in Play, which picks
 * a source, draws a clip and starts it.
 */
#include "shell/SoundMaster.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "platform/store/Random.h"
#include "shell/BlackModeState.h"

namespace knoll {
namespace {

constexpr float kLowPitch = 0.95f;
constexpr float kHighPitch = 1.05f;

SoundMasterState& Sounds() {
  return Statics<SoundMasterState>();
}

}  // namespace

std::size_t PickSource(const std::vector<bool>& playing) {
  for (std::size_t i = 0; i < playing.size(); ++i)
    if (!playing[i]) return i;
  // An empty list also gives 0, so the caller must rule out an empty pool before indexing with the
  // result.
  return 0;
}

void SoundMaster::Created() {
  SoundMasterState& state = Sounds();
  // A later component disables itself while the registered one is still referenced, so the static
  // calls keep reaching a single pool.
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
}

void SoundMaster::PlayAudio(float volume, const std::vector<std::string>& clip) {
  if (SoundMaster* master = Sounds().instance.get())
    master->Play(volume, Platform().random->Real(kLowPitch, kHighPitch), clip);
}

void SoundMaster::PlayAudioStandard(float volume, const std::vector<std::string>& clip) {
  if (SoundMaster* master = Sounds().instance.get()) master->Play(volume, 1, clip);
}

void SoundMaster::PlayAudioFree(float volume, float pitch, const std::vector<std::string>& clip) {
  if (SoundMaster* master = Sounds().instance.get()) master->Play(volume, pitch, clip);
}

void SoundMaster::Play(float volume, float pitch, const std::vector<std::string>& clip) {
  if (Statics<BlackModeState>().blackMode || !IsActive() || clip.empty() || audios.empty()) return;
  std::vector<bool> playing;
  // A slot without a source counts as idle and can be picked, which is why the pointer is tested
  // before use.
  for (const Ref<AudioSource>& source : audios) playing.push_back(source && source->IsPlaying());
  AudioSource* source = audios[PickSource(playing)].get();
  if (source == nullptr) return;
  // The number indexes the clip list directly, so this relies on Integer leaving out its upper
  // bound.
  const int drawn = Platform().random->Integer(0, static_cast<int>(clip.size()));
  source->SetClip(clip[static_cast<std::size_t>(drawn)]);
  source->SetVolume(volume);
  source->SetPitch(pitch);
  source->Play();
}

}  // namespace knoll
