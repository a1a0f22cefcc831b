/*
 * Wraps a libsndfile handle that is open for the object's whole life; Read advances its position
 * and Rewind resets it.
 */
#include "platform/device/SoundFile.h"

#include <sndfile.h>

#include <stdexcept>

namespace knoll::platform {

SoundFile::SoundFile(const std::string& path) {
  SF_INFO info{};
  file_ = sf_open(path.c_str(), SFM_READ, &info);
  if (!file_) throw std::runtime_error("cannot read the sound " + path + ": " + sf_strerror(nullptr));
  if (info.channels < 1 || info.channels > 2 || info.samplerate <= 0) {
    // A constructor that throws runs no destructor, so the handle must be closed here.
    sf_close(file_);
    throw std::runtime_error("the sound " + path + " is neither mono nor stereo");
  }
  channels_ = info.channels;
  sampleRate_ = info.samplerate;
  // A file of 66150 frames at 44100 Hz lasts 1.5 seconds.
  seconds_ = static_cast<double>(info.frames) / info.samplerate;
}

SoundFile::~SoundFile() {
  sf_close(file_);
}

std::size_t SoundFile::Read(std::int16_t* samples, std::size_t frames) {
  const sf_count_t read = sf_readf_short(file_, samples, static_cast<sf_count_t>(frames));
  return read > 0 ? static_cast<std::size_t>(read) : 0;
}

void SoundFile::Rewind() {
  sf_seek(file_, 0, SEEK_SET);
}

}  // namespace knoll::platform
