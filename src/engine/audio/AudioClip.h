#pragma once

#include <memory>
#include <string>

namespace knoll {

namespace platform {
class Clip;
}

/// A sound found by its resource path. A short one is decoded whole into the sound device, ready for any
/// number of sources; a long one (music, an ambience) stays in its file and is streamed by each source that
/// plays it. Shared by its holders and released with the scene that loaded it.
class AudioClip {
 public:
  AudioClip(std::string file, double seconds, std::shared_ptr<const platform::Clip> decoded)
      : file_(std::move(file)), seconds_(seconds), decoded_(std::move(decoded)) {}

  double Seconds() const { return seconds_; }
  bool IsStreamed() const { return !decoded_; }
  /// The file a long sound streams from.
  const std::string& File() const { return file_; }
  /// The device's copy of a short sound; empty for a long one.
  const std::shared_ptr<const platform::Clip>& Decoded() const { return decoded_; }

 private:
  std::string file_;
  double seconds_;
  std::shared_ptr<const platform::Clip> decoded_;
};

}  // namespace knoll
