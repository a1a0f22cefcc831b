#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class AudioSource;
class SoundMaster;

struct SoundMasterState {
  Ref<SoundMaster> instance;
};

/// The first source that is not playing, or the first of all when every one plays.
std::size_t PickSource(const std::vector<bool>& playing);

/// Plays the one-shot sound effects of every subsystem on a small pool of sources, each at the volume its
/// caller chooses. Clips are named by their paths under the asset folder ("Sound/toast-chime"). Nothing
/// plays in rest mode.
class SoundMaster : public Component {
 public:
  /// The pool (scene data); the first source also serves when all are busy.
  std::vector<Ref<AudioSource>> audios;

  void Created() override;

  /// One clip of the list, drawn at random, at a random pitch from 0.95 to 1.05.
  static void PlayAudio(float volume, const std::vector<std::string>& clip);
  /// The same at pitch 1.
  static void PlayAudioStandard(float volume, const std::vector<std::string>& clip);
  /// The same at the given pitch.
  static void PlayAudioFree(float volume, float pitch, const std::vector<std::string>& clip);

 private:
  void Play(float volume, float pitch, const std::vector<std::string>& clip);
};

}  // namespace knoll
