#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class AudioSource;
class WeatherSound;

struct WeatherSoundState {
  Ref<WeatherSound> instance;
};

/// The weather's ambiences (bees, frogs) and the rain, which swell and ebb by day and fade out slowly when
/// the rain stops.
class WeatherSound : public Component {
 public:
  std::vector<Ref<AudioSource>> audios;
  std::vector<Ref<AudioSource>> along_rains;
  /// The rain has stopped; it stays stopped for the life of the component.
  bool rainStop = false;

  void Created() override;

  /// An endless ambience, one clip of the list drawn at random.
  void PlayAudioForever(const std::vector<std::string>& clip);
  void PlayRainSounds(const std::vector<std::string>& clip);
  void PlayAudioOnce(float volume, const std::vector<std::string>& clip);
  /// The weather's notice that the rain stopped.
  void RainStop();

 private:
  /// Picks a source of the list and gives it a clip of the list; null when there is none to play.
  AudioSource* Prepare(const std::vector<Ref<AudioSource>>& sources, const std::vector<std::string>& clip);
  Routine AmbienceCycle(Ref<AudioSource> source);
  Routine RainCycle(Ref<AudioSource> source);

  Subscription rainStopped_;
};

}  // namespace knoll
