#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/device/Voice.h"

namespace knoll::platform {

class SoundFile;

/// A long piece played while it decodes, a little ahead of the mix. Pump it once a frame; what it keeps
/// queued lasts through the slowest frames of rest mode.
class MusicStream {
 public:
  explicit MusicStream(Audio& audio);
  ~MusicStream();
  MusicStream(const MusicStream&) = delete;
  MusicStream& operator=(const MusicStream&) = delete;

  /// Plays the file from its start, in place of whatever played. Gives false, with a log line, when the file
  /// cannot be read. On a silent device it only reads the piece's length.
  bool Play(const std::string& path, bool loop);
  void Stop();

  /// Decodes what the mix has used up. Call once a frame.
  void Pump();

  /// True from Play until the piece ends (never, when it loops) or Stop.
  bool IsPlaying() const { return playing_; }

  /// The length of the piece last given to Play.
  double Seconds() const { return seconds_; }

  void SetGain(float gain) { voice_.SetGain(gain); }
  float Gain() const { return voice_.Gain(); }
  void SetMuted(bool muted) { voice_.SetMuted(muted); }
  bool Muted() const { return voice_.Muted(); }

  /// Buffers kept queued, each this long: two seconds in all, longer than a frame at one frame a second.
  static constexpr int kBuffers = 4;
  static constexpr double kBufferSeconds = 0.5;

 private:
  bool Refill(unsigned buffer);

  Voice voice_;
  std::array<unsigned, kBuffers> buffers_{};
  std::unique_ptr<SoundFile> file_;
  std::vector<std::int16_t> chunk_;
  bool loop_ = false;
  bool playing_ = false;
  double seconds_ = 0;
};

}  // namespace knoll::platform
