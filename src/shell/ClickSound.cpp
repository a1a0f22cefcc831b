/*
 * Subscribes to its object's button once at start and passes each click to SoundMaster with its
 * own volume and sounds.
 */
#include "shell/ClickSound.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "shell/SoundMaster.h"

namespace knoll {

void ClickSound::Started() {
  if (UiButton* button = object().Get<UiButton>()) click_ = button->onClick.Subscribe([this] { Play(); });
}

void ClickSound::Play() {
  SoundMaster::PlayAudio(volume, sound);
}

}  // namespace knoll
