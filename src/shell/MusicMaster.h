#pragma once

#include <memory>
#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "shell/Season.h"

namespace knoll {

class AudioClip;
class AudioSource;
class MusicMaster;

struct MusicMasterState {
  Ref<MusicMaster> instance;
};

/// "Music/" and the season's name, with 1 by day and 2 by night.
std::string MusicClipPath(Season season, bool day);

/// The pause after the nth piece: a whole number of seconds from 120 up to, not including, 100 n + 500.
struct PauseRange {
  int low;
  int high;
};
PauseRange MusicPause(int played);

/// The background music: a piece for the season and the time of day, faded in and out, with pauses that may
/// grow after every piece; and the shop music of the lottery box.
class MusicMaster : public Component {
 public:
  Ref<AudioSource> musicSource;
  int fadeInSeconds = 5;
  int fadeOutSeconds = 8;
  std::string shopmusic = "Caazapa";
  bool shopMusicTime = false;

  void Started() override;

  /// Starts the background music when it is not playing yet, as when the player turns music back on.
  void StartMusic();
  void PlayShopMusic();
  void StopShopMusic();
  Routine StopMusic();
  /// The clip for the current season and time of day; none when it is missing.
  std::shared_ptr<const AudioClip> LoadAudio();

 private:
  Routine PlayBGM();
  /// Moves the volume by `perSecond` each frame for `frames` frames.
  Routine Ramp(int frames, float perSecond);

  RoutineId bgm_ = 0;
};

}  // namespace knoll
