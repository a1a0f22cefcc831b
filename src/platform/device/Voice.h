#pragma once

#include <memory>

namespace knoll::platform {

class Audio;
class Clip;

/// One sound playing at a time: an audio source of the scene. On a silent device it keeps its settings and
/// never plays.
class Voice {
 public:
  explicit Voice(Audio& audio);
  ~Voice();
  Voice(const Voice&) = delete;
  Voice& operator=(const Voice&) = delete;

  /// Stops whatever plays and takes the new clip; nothing for no clip.
  void SetClip(std::shared_ptr<const Clip> clip);
  const std::shared_ptr<const Clip>& CurrentClip() const { return clip_; }

  /// Gain from 0 to 1; values outside are held at the nearer end, as fades that overshoot expect.
  void SetGain(float gain);
  float Gain() const { return gain_; }

  /// 1 plays at the recorded speed, 2 an octave higher.
  void SetPitch(float pitch);
  float Pitch() const { return pitch_; }

  void SetLoop(bool loop);
  bool Loop() const { return loop_; }

  /// A muted voice goes on playing unheard and keeps its gain.
  void SetMuted(bool muted);
  bool Muted() const { return muted_; }

  /// Plays the clip from its start, also when it was playing.
  void Play();
  void Stop();
  bool IsPlaying() const;

 private:
  friend class MusicStream;  // streams through the same source

  void ApplyGain();

  unsigned source_ = 0;
  std::shared_ptr<const Clip> clip_;
  float gain_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool muted_ = false;
};

}  // namespace knoll::platform
