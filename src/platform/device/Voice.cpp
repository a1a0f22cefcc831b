#include "platform/device/Voice.h"

#include <AL/al.h>

#include <algorithm>

#include "platform/device/Audio.h"

namespace knoll::platform {
namespace {

/// The device refuses a pitch of zero or below; this is as slow as any sound of the game goes and more.
constexpr float kLowestPitch = 0.01f;

}  // namespace

Voice::Voice(Audio& audio) {
  if (audio.Silent()) return;
  alGenSources(1, &source_);
  // Sounds are heard where the listener is, so the device neither pans nor fades them.
  alSourcei(source_, AL_SOURCE_RELATIVE, AL_TRUE);
  alSource3f(source_, AL_POSITION, 0, 0, 0);
}

Voice::~Voice() {
  if (!source_) return;
  alSourceStop(source_);
  alDeleteSources(1, &source_);
}

void Voice::SetClip(std::shared_ptr<const Clip> clip) {
  clip_ = std::move(clip);
  if (!source_) return;
  // The device takes a new buffer only on a source that is not playing.
  alSourceStop(source_);
  alSourcei(source_, AL_BUFFER, clip_ ? static_cast<ALint>(clip_->Buffer()) : 0);
}

void Voice::SetGain(float gain) {
  gain_ = std::clamp(gain, 0.0f, 1.0f);
  ApplyGain();
}

void Voice::SetPitch(float pitch) {
  pitch_ = std::max(pitch, kLowestPitch);
  if (source_) alSourcef(source_, AL_PITCH, pitch_);
}

void Voice::SetLoop(bool loop) {
  loop_ = loop;
  if (source_) alSourcei(source_, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
}

void Voice::SetMuted(bool muted) {
  muted_ = muted;
  ApplyGain();
}

void Voice::Play() {
  if (source_ && clip_) alSourcePlay(source_);
}

void Voice::Stop() {
  if (source_) alSourceStop(source_);
}

bool Voice::IsPlaying() const {
  if (!source_) return false;
  ALint state = AL_STOPPED;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

void Voice::ApplyGain() {
  if (source_) alSourcef(source_, AL_GAIN, muted_ ? 0.0f : gain_);
}

}  // namespace knoll::platform
