#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/audio/AudioSystem.h"
#include "platform/device/MusicStream.h"
#include "platform/device/Voice.h"

namespace knoll {
namespace {

/// Enough one-shots at once for a burst of taps; past this the one started longest ago is cut short.
constexpr std::size_t kMostShots = 4;

}  // namespace

AudioSource::AudioSource() = default;

// Deactivation comes before every destruction and has stopped the stream already; this keeps the sound from
// pumping a stream that is gone, whatever the way out.
AudioSource::~AudioSource() {
  StopStream();
}

void AudioSource::SetClip(std::shared_ptr<const AudioClip> clip) {
  if (voice_) voice_->Stop();
  StopStream();
  clip_ = std::move(clip);
}

void AudioSource::SetClip(std::string_view path) {
  SetClip(LoadClip(world(), path, object().Scene()));
}

void AudioSource::SetVolume(float volume) {
  volume_ = std::clamp(volume, 0.0f, 1.0f);
  Apply();
}

void AudioSource::SetPitch(float pitch) {
  pitch_ = pitch;
  Apply();
}

void AudioSource::SetLoop(bool loop) {
  loop_ = loop;
  Apply();
}

void AudioSource::SetMuted(bool muted) {
  muted_ = muted;
  Apply();
}

void AudioSource::Play() {
  if (!IsActive() || !clip_) return;
  AudioSystem& sound = AudioSystem::Of(world());
  if (clip_->IsStreamed()) {
    if (voice_) voice_->Stop();
    if (!stream_) stream_ = std::make_unique<platform::MusicStream>(sound.Device());
    Apply();
    if (stream_->Play(clip_->File(), loop_)) sound.Pump(*stream_);
    return;
  }
  StopStream();
  if (!voice_) voice_ = std::make_unique<platform::Voice>(sound.Device());
  if (voice_->CurrentClip() != clip_->Decoded()) voice_->SetClip(clip_->Decoded());
  Apply();
  voice_->Play();
}

void AudioSource::Stop() {
  if (voice_) voice_->Stop();
  StopStream();
  for (Shot& shot : shots_) shot.voice->Stop();
}

bool AudioSource::IsPlaying() const {
  if (voice_ && voice_->IsPlaying()) return true;
  if (stream_ && stream_->IsPlaying()) return true;
  return std::any_of(shots_.begin(), shots_.end(), [](const Shot& shot) { return shot.voice->IsPlaying(); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
  if (!IsActive() || !clip || clip->IsStreamed()) return;
  Shot& shot = FreeShot(AudioSystem::Of(world()));
  shot.voice->SetClip(clip->Decoded());
  shot.scale = volumeScale;
  shot.voice->SetLoop(false);
  Apply();
  shot.voice->Play();
}

void AudioSource::Deactivated() {
  Stop();
}

void AudioSource::Apply() {
  if (voice_) {
    voice_->SetGain(volume_);
    voice_->SetPitch(pitch_);
    voice_->SetLoop(loop_);
    voice_->SetMuted(muted_);
  }
  if (stream_) {
    stream_->SetGain(volume_);
    stream_->SetMuted(muted_);
  }
  for (Shot& shot : shots_) {
    shot.voice->SetGain(volume_ * shot.scale);
    shot.voice->SetPitch(pitch_);
    shot.voice->SetMuted(muted_);
  }
}

void AudioSource::StopStream() {
  if (!stream_) return;
  stream_->Stop();
  AudioSystem::Of(world()).Forget(*stream_);
}

AudioSource::Shot& AudioSource::FreeShot(AudioSystem& sound) {
  auto idle =
      std::find_if(shots_.begin(), shots_.end(), [](const Shot& shot) { return !shot.voice->IsPlaying(); });
  if (idle == shots_.end() && shots_.size() < kMostShots) {
    shots_.push_back({std::make_unique<platform::Voice>(sound.Device()), 1});
    return shots_.back();
  }
  if (idle == shots_.end()) idle = shots_.begin();
  // The shot that starts now goes last, so that the front is always the one started longest ago.
  std::rotate(idle, idle + 1, shots_.end());
  return shots_.back();
}

}  // namespace knoll
