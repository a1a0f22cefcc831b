/*
 * Streams a decoded file through a few buffers that circulate on the voice's source. Play fills
 * them, Pump refills each one the mix has finished, and Stop takes them off the source. A null
 * file_ while playing_ is true means that decoding has ended but queued sound remains to be heard.
 */
#include "platform/device/MusicStream.h"

#include <AL/al.h>

#include <stdexcept>

#include "platform/device/AlFormat.h"
#include "platform/device/Log.h"
#include "platform/device/SoundFile.h"

namespace knoll::platform {

MusicStream::MusicStream(Audio& audio) : voice_(audio) {
  if (voice_.source_) alGenBuffers(kBuffers, buffers_.data());
}

MusicStream::~MusicStream() {
  // The device refuses to delete a buffer that is still queued, so the source lets go of them
  // first.
  Stop();
  if (voice_.source_) alDeleteBuffers(kBuffers, buffers_.data());
}

bool MusicStream::Play(const std::string& path, bool loop) {
  Stop();
  try {
    file_ = std::make_unique<SoundFile>(path);
  } catch (const std::runtime_error& error) {
    Log(error.what());
    return false;
  }
  seconds_ = file_->Seconds();
  if (!voice_.source_) {
    file_.reset();
    return true;
  }
  loop_ = loop;
  // The cast comes before the channels, so the chunk holds whole frames: 44100 Hz stereo gives
  // 22050 frames, 44100 samples.
  chunk_.resize(static_cast<std::size_t>(kBufferSeconds * file_->SampleRate()) * file_->Channels());
  for (const unsigned buffer : buffers_) {
    if (!Refill(buffer)) break;
  }
  playing_ = true;
  alSourcePlay(voice_.source_);
  return true;
}

void MusicStream::Stop() {
  // Taking the clip off the source stops it and hands back every queued buffer.
  voice_.SetClip(nullptr);
  playing_ = false;
  file_.reset();
}

void MusicStream::Pump() {
  if (!playing_) return;
  const unsigned source = voice_.source_;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    // Once the file is dropped, later buffers are only unqueued, and the queue drains.
    if (file_ && !Refill(buffer)) file_.reset();
  }
  ALint queued = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  if (queued == 0) {
    playing_ = false;
    return;
  }
  // A frame longer than the queue lets the mix run dry; it picks up where the decoding is.
  ALint state = AL_STOPPED;
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (state != AL_PLAYING) alSourcePlay(source);
}

bool MusicStream::Refill(unsigned buffer) {
  const auto channels = static_cast<std::size_t>(file_->Channels());
  const std::size_t wanted = chunk_.size() / channels;
  std::size_t frames = file_->Read(chunk_.data(), wanted);
  // The seam of a loop falls inside a buffer: if 5000 of 22050 frames were left, the start
  // supplies the other 17050.
  if (loop_ && frames < wanted) {
    file_->Rewind();
    frames += file_->Read(chunk_.data() + frames * channels, wanted - frames);
  }
  if (frames == 0) return false;
  alBufferData(buffer, AlFormat(file_->Channels()), chunk_.data(),
               static_cast<ALsizei>(frames * channels * sizeof(std::int16_t)), file_->SampleRate());
  alSourceQueueBuffers(voice_.source_, 1, &buffer);
  return true;
}

}  // namespace knoll::platform
