#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/audio/AudioClip.h"

namespace knoll {

class AudioSystem;

namespace platform {
class MusicStream;
class Voice;
}  // namespace platform

/// Plays sounds for its object: one clip at a time, which may loop, and any number of one-shots over it.
/// Hiding or disabling it stops everything it plays. A long clip streams from its file; it plays at its own
/// pitch. On a silent device it keeps its settings and is never playing.
class AudioSource : public Component {
 public:
  AudioSource();
  ~AudioSource() override;

  /// Stops what plays and takes the new clip; a null clip leaves the source with nothing to play.
  void SetClip(std::shared_ptr<const AudioClip> clip);
  const std::shared_ptr<const AudioClip>& Clip() const { return clip_; }
  /// Loads the sound at that path for this object's scene and takes it as the clip.
  void SetClip(std::string_view path);

  /// From 0 to 1; a value outside is held at the nearer end, as fades that overshoot expect.
  float Volume() const { return volume_; }
  void SetVolume(float volume);
  /// 1 plays at the recorded speed, 2 an octave higher and twice as fast.
  float Pitch() const { return pitch_; }
  void SetPitch(float pitch);
  bool Loop() const { return loop_; }
  void SetLoop(bool loop);
  /// A muted source goes on playing unheard and keeps its volume.
  bool Muted() const { return muted_; }
  void SetMuted(bool muted);

  /// Plays the clip from its start, also when it was playing. Nothing happens while the source is inactive.
  void Play();
  void Stop();
  bool IsPlaying() const;

  /// Plays a short clip once over whatever plays, at the source's volume times `volumeScale`.
  void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);

  void Deactivated() override;

 private:
  struct Shot {
    std::unique_ptr<platform::Voice> voice;
    float scale = 1;
  };

  /// Gives the voices the source's settings.
  void Apply();
  void StopStream();
  /// A voice for a one-shot: an idle one, a new one, or else the one started longest ago.
  Shot& FreeShot(AudioSystem& sound);

  std::shared_ptr<const AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool muted_ = false;
  // Made on first use, on the world's sound device.
  std::unique_ptr<platform::Voice> voice_;
  std::unique_ptr<platform::MusicStream> stream_;
  std::vector<Shot> shots_;  // the last one started last
};

}  // namespace knoll
