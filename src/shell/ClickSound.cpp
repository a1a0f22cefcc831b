#include "shell/ClickSound.h"

#include "shell/SoundMaster.h"

namespace knoll {

void ClickSound::Play() {
  SoundMaster::PlayAudio(volume, sound);
}

}  // namespace knoll
