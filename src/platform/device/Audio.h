#pragma once

#include <memory>
#include <string>
#include <vector>

struct ALCcontext_struct;
struct ALCdevice_struct;

namespace knoll::platform {

/// Where the mix goes.
enum class AudioOutput {
  Speakers,  // the default output; silence when the machine has none
  Loopback,  // a mix that tests render and inspect
  Silent,    // nothing at all
};

/// A sound decoded whole into the sound device, ready for any number of voices.
class Clip {
 public:
  Clip(unsigned buffer, double seconds) : buffer_(buffer), seconds_(seconds) {}
  ~Clip();
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;

  double Seconds() const { return seconds_; }

  /// The device's buffer, 0 when the sound is silent.
  unsigned Buffer() const { return buffer_; }

 private:
  unsigned buffer_;
  double seconds_;
};

/// The sound device. Without a sound card it is silent, never an error: clips still load and tell their
/// length, voices take every setting and play nothing. Clips, voices and music must end before it does, and
/// only one audio device lives at a time.
class Audio {
 public:
  explicit Audio(AudioOutput output);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  bool Silent() const { return context_ == nullptr; }

  /// Decodes an Ogg Vorbis or WAV file. Gives nothing, with a log line, when the file cannot be read.
  std::shared_ptr<const Clip> LoadClip(const std::string& path);

  /// Loopback only: mixes the next `frames` frames and gives them as stereo floats, left first.
  std::vector<float> Render(int frames);

  /// The loopback mix's frames a second.
  static constexpr int kLoopbackRate = 44100;

 private:
  void OpenSpeakers();
  void OpenLoopback();
  void StartContext(const int* attributes);

  ALCdevice_struct* device_ = nullptr;
  ALCcontext_struct* context_ = nullptr;
  bool loopback_ = false;
};

}  // namespace knoll::platform
