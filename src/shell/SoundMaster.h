#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {
namespace platform {
class Clip;
class Voice;
}  // namespace platform

class SoundMaster;

/// The sound effects of the run: the pool that plays them and every clip loaded so far.
struct SoundMasterState {
  Ref<SoundMaster> instance;
  std::map<std::string, std::shared_ptr<const platform::Clip>, std::less<>> clips;
};

/// The first source that is not playing, or the first of all when every one plays.
std::size_t PickSource(const std::vector<bool>& playing);

/// A clip by its path under the asset folder ("Sound/toast-chime"), loaded once for the run; none when it
/// cannot be read or there is no sound device.
std::shared_ptr<const platform::Clip> LoadClip(const std::string& path);

/// Plays the one-shot sound effects of every subsystem on a small pool of sources, each at the volume its
/// caller chooses. Nothing plays in rest mode.
class SoundMaster : public Component {
 public:
  /// How many effects may sound at once (scene data).
  int poolSize = 5;

  SoundMaster();
  ~SoundMaster() override;

  void Created() override;

  /// One clip of the list, drawn at random, at a random pitch from 0.95 to 1.05.
  static void PlayAudio(float volume, const std::vector<std::string>& clip);
  /// The same at pitch 1.
  static void PlayAudioStandard(float volume, const std::vector<std::string>& clip);
  /// The same at the given pitch.
  static void PlayAudioFree(float volume, float pitch, const std::vector<std::string>& clip);

  /// The clip that each source of the pool holds now, "" for none; for tests and the playtest.
  std::vector<std::string> Playing() const;

 private:
  void Play(float volume, float pitch, const std::vector<std::string>& clip);

  std::vector<std::unique_ptr<platform::Voice>> audios_;
  std::vector<std::string> names_;
};

}  // namespace knoll
