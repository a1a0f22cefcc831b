#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

struct sf_private_tag;

namespace knoll::platform {

/// An Ogg Vorbis or WAV file open for decoding, mono or stereo.
class SoundFile {
 public:
  /// Throws std::runtime_error with the reason when the file cannot be read as sound.
  explicit SoundFile(const std::string& path);
  ~SoundFile();
  SoundFile(const SoundFile&) = delete;
  SoundFile& operator=(const SoundFile&) = delete;

  int Channels() const { return channels_; }
  int SampleRate() const { return sampleRate_; }

  /// The length that the file's header claims; a damaged file may hold less.
  double Seconds() const { return seconds_; }

  /// Decodes up to `frames` frames of 16-bit samples, channels interleaved; returns how many it decoded,
  /// zero at the end.
  std::size_t Read(std::int16_t* samples, std::size_t frames);

  /// Goes back to the beginning.
  void Rewind();

 private:
  sf_private_tag* file_ = nullptr;
  int channels_ = 0;
  int sampleRate_ = 0;
  double seconds_ = 0;
};

}  // namespace knoll::platform
