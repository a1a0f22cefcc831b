#include "shell/SoundMaster.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/device/Audio.h"
#include "platform/device/Voice.h"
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
  return 0;
}

std::shared_ptr<const platform::Clip> LoadClip(const std::string& path) {
  auto& clips = Sounds().clips;
  if (auto it = clips.find(path); it != clips.end()) return it->second;
  std::shared_ptr<const platform::Clip> clip;
  if (platform::Audio* audio = Platform().audio)
    clip = audio->LoadClip((Platform().assetDir / (path + ".ogg")).string());
  clips.emplace(path, clip);
  return clip;
}

SoundMaster::SoundMaster() = default;
SoundMaster::~SoundMaster() = default;

void SoundMaster::Created() {
  SoundMasterState& state = Sounds();
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  if (Platform().audio == nullptr) return;
  for (int i = 0; i < poolSize; ++i) {
    audios_.push_back(std::make_unique<platform::Voice>(*Platform().audio));
    names_.emplace_back();
  }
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
  if (Statics<BlackModeState>().blackMode || !IsActive() || clip.empty() || audios_.empty()) return;
  std::vector<bool> playing;
  for (const auto& voice : audios_) playing.push_back(voice->IsPlaying());
  const std::size_t source = PickSource(playing);
  const std::string& name =
      clip[static_cast<std::size_t>(Platform().random->Integer(0, static_cast<int>(clip.size())))];
  platform::Voice& voice = *audios_[source];
  voice.SetClip(LoadClip(name));
  voice.SetGain(volume);
  voice.SetPitch(pitch);
  voice.Play();
  names_[source] = name;
}

std::vector<std::string> SoundMaster::Playing() const {
  std::vector<std::string> playing;
  for (std::size_t i = 0; i < audios_.size(); ++i)
    playing.push_back(audios_[i]->IsPlaying() ? names_[i] : "");
  return playing;
}

}  // namespace knoll
