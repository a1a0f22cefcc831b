#include "scenes/Sound.h"

#include "engine/World.h"
#include "engine/audio/AudioSource.h"
#include "shell/SoundMaster.h"

namespace knoll {
namespace {

constexpr int kVoices = 6;  // short sounds rarely overlap more than this

}  // namespace

void BuildSoundMaster(World& world) {
  Object& object = world.Create("SoundMaster");
  SoundMaster& master = object.Add<SoundMaster>();
  for (int i = 0; i < kVoices; ++i) master.audios.emplace_back(&object.Add<AudioSource>());
}

}  // namespace knoll
