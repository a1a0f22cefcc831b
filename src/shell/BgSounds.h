#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class AudioSource;
class BgSounds;

struct BgSoundsState {
  Ref<BgSounds> instance;
};

/// The day ambience (birds) and the night ambience (insects), which swell and ebb and follow day and night.
class BgSounds : public Component {
 public:
  Ref<AudioSource> Bird;
  Ref<AudioSource> Insect;

  void Created() override;

  /// Starts the ambience at that path on the bird source by day or the insect source by night.
  void PlaySounds(const std::string& clip, bool playWhileDaytime);

 private:
  Routine SwellCycle(Ref<AudioSource> source, bool daytime);
};

}  // namespace knoll
