/*
 * Runs the background music as one endless routine: wait, pick a clip, fade in, hold, fade out,
 * pause. bgm_ holds that routine's id and shopMusicTime marks the shop piece; both share one audio
 * source, so StartMusic begins the loop only when neither is in use. PlayShopMusic stops the loop
 * and takes the source. StopShopMusic fades the piece out and starts a fresh loop, whose count of
 * played pieces begins again at zero.
 */
#include "shell/MusicMaster.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/SettingMasterState.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

constexpr int kFramesPerSecond = 60;
constexpr int kFirstWaitLow = 5;
constexpr int kFirstWaitHigh = 60;
constexpr double kRestModeWait = 60;
constexpr int kShopFadeFrames = 1200;
constexpr float kShopFadePerSecond = 0.1f;

}  // namespace

std::string MusicClipPath(Season season, bool day) {
  return std::string("Music/") + SeasonName(season) + (day ? "1" : "2");
}

// Only the upper end grows: 600 seconds after the first piece, 800 after the third.
PauseRange MusicPause(int played) {
  return {120, 100 * played + 500};
}

void MusicMaster::Started() {
  MusicMasterState& state = Statics<MusicMasterState>();
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  if (Statics<SettingMasterState>().sound_mute)
    for (AudioSource* source : object().GetAllInChildren<AudioSource>(true)) source->SetMuted(true);
  // Music counts as on when there is no preference store or the key was never written.
  const bool musicOn = Platform().prefs == nullptr || Platform().prefs->GetInt("music_switch", 1) != 0;
  if (musicOn) {
    StartMusic();
  } else if (musicSource) {
    musicSource->SetMuted(true);
  }
}

void MusicMaster::StartMusic() {
  if (bgm_ == 0 && !shopMusicTime) bgm_ = StartRoutine(PlayBGM());
}

std::shared_ptr<const AudioClip> MusicMaster::LoadAudio() {
  const std::string path = MusicClipPath(EntreStatics().my_season, Statics<TimeOnHillState>().day);
  return LoadClip(world(), path, object().Scene());
}

// The length is counted in frames but each step is scaled by the frame time. At 60 frames per
// second, a five-second fade is 300 frames at 0.2 per second, which adds up to 1. It ends early if
// the source goes away.
Routine MusicMaster::Ramp(int frames, float perSecond) {
  for (int i = 0; i < frames && musicSource; ++i) {
    musicSource->SetVolume(musicSource->Volume() + perSecond * static_cast<float>(world().Time().delta));
    co_await NextFrame();
  }
}

Routine MusicMaster::PlayBGM() {
  platform::Random& random = *Platform().random;
  for (int played = 0;;) {
    co_await GameSeconds(random.Integer(kFirstWaitLow, kFirstWaitHigh));
    while (Statics<BlackModeState>().blackMode) co_await RealSeconds(kRestModeWait);
    // Loaded after the waits, so the clip fits the season and time of day at which it starts.
    const std::shared_ptr<const AudioClip> clip = LoadAudio();
    if (!musicSource || !clip) {
      // Nothing was played, so the count stays as it is and the next try comes after the shortest
      // pause plus a new first wait.
      co_await GameSeconds(MusicPause(played).low);
      continue;
    }
    musicSource->SetClip(clip);
    musicSource->SetVolume(0);
    musicSource->Play();
    ++played;
    if (fadeInSeconds > 0)
      co_await Ramp(fadeInSeconds * kFramesPerSecond, 1.0f / static_cast<float>(fadeInSeconds));
    // The hold is what the two fades leave of the clip: 87 seconds of a 100-second clip with fades
    // of 5 and 8. A clip shorter than its fades gets no hold instead of a negative one.
    co_await GameSeconds(std::max(0.0, clip->Seconds() - fadeInSeconds - fadeOutSeconds));
    if (fadeOutSeconds > 0)
      co_await Ramp(fadeOutSeconds * kFramesPerSecond, -1.0f / static_cast<float>(fadeOutSeconds));
    // The source can go away during the waits, so it is tested again.
    if (musicSource) {
      musicSource->SetVolume(0);
      musicSource->Stop();
    }
    const PauseRange pause = MusicPause(played);
    co_await GameSeconds(random.Integer(pause.low, pause.high));
  }
}

void MusicMaster::PlayShopMusic() {
  const std::shared_ptr<const AudioClip> clip = LoadClip(world(), "Music/" + shopmusic, object().Scene());
  if (!clip || !musicSource) return;
  // Reached only once the shop clip is loaded, so a missing clip leaves the background loop
  // running. Clearing the id with the stop keeps bgm_ from naming a dead routine.
  if (bgm_ != 0) StopRoutine(std::exchange(bgm_, 0));
  musicSource->SetClip(clip);
  musicSource->SetVolume(1);
  musicSource->Play();
  shopMusicTime = true;
}

void MusicMaster::StopShopMusic() {
  StartRoutine(StopMusic());
}

Routine MusicMaster::StopMusic() {
  if (!shopMusicTime) co_return;
  // shopMusicTime stays set through the fade, which keeps StartMusic from starting a loop on the
  // same source.
  co_await Ramp(kShopFadeFrames, -kShopFadePerSecond);
  if (musicSource) {
    musicSource->SetVolume(0);
    musicSource->Stop();
  }
  shopMusicTime = false;
  bgm_ = StartRoutine(PlayBGM());
}

}  // namespace knoll
