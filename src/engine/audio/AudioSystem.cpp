/*
 * Finds, shares and keeps the clips of one world, and tops up its playing streams at the end of
 * each frame. A path is looked up in a map of weak references and loaded only when no live clip is
 * there; a strong reference per scene then holds the clip until that scene unloads. Streams are
 * listed as plain pointers, so a source must call Forget before its stream is destroyed.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <stdexcept>

#include "engine/Services.h"
#include "platform/device/Audio.h"
#include "platform/device/MusicStream.h"
#include "platform/device/SoundFile.h"

namespace knoll {
namespace {

constexpr const char* kSoundExtension = ".ogg";

struct AudioSlot {
  std::unique_ptr<AudioSystem> system;
};

}  // namespace

AudioSystem& AudioSystem::Of(World& world) {
  auto& slot = world.Statics<AudioSlot>();
  // The device and folder are read on this first call only, so Services must be filled in before
  // it.
  if (!slot.system) {
    const Services& services = world.Statics<Services>();
    slot.system = std::make_unique<AudioSystem>(world, services.audio, services.assetDir);
  }
  return *slot.system;
}

// silent_ is declared before audio_ in the class, so the fallback device exists when audio_ binds
// to it.
AudioSystem::AudioSystem(World& world, platform::Audio* audio, std::filesystem::path assetDir)
    : world_(world),
      silent_(audio ? nullptr : std::make_unique<platform::Audio>(platform::AudioOutput::Silent)),
      audio_(audio ? *audio : *silent_),
      assetDir_(std::move(assetDir)) {
  world_.AddSystem(*this);
}

AudioSystem::~AudioSystem() {
  world_.RemoveSystem(*this);
}

std::shared_ptr<const AudioClip> AudioSystem::Clip(std::string_view path, int scene) {
  std::shared_ptr<const AudioClip> clip;
  auto found = byPath_.find(path);
  // lock() gives null once the last holder has let go; the sound is then loaded again and its
  // entry replaced.
  if (found != byPath_.end()) clip = found->second.lock();
  if (!clip) {
    clip = Load(std::string(path));
    if (!clip) {
      if (onMissing) onMissing(std::string(path));
      return nullptr;
    }
    byPath_[std::string(path)] = clip;
  }
  auto& held = heldByScene_[scene];
  // Two requests from one scene list the clip once; requests from two scenes list it under both,
  // and it lives until both unload.
  if (std::find(held.begin(), held.end(), clip) == held.end()) held.push_back(clip);
  return clip;
}

std::shared_ptr<const AudioClip> AudioSystem::Load(const std::string& path) {
  const std::string file = (assetDir_ / (path + kSoundExtension)).string();
  double seconds = 0;
  try {
    seconds = platform::SoundFile(file).Seconds();
  } catch (const std::runtime_error&) {
    return nullptr;
  }
  // A sound of exactly 10 seconds is still decoded; one of 10.5 gets a null decoded clip, which
  // marks it as streamed.
  if (seconds > kLongestDecodedSeconds) return std::make_shared<AudioClip>(file, seconds, nullptr);
  std::shared_ptr<const platform::Clip> decoded = audio_.LoadClip(file);
  if (!decoded) return nullptr;
  // std::move only binds a reference here, so the length is read before the pointer is emptied,
  // whichever argument is evaluated first.
  return std::make_shared<AudioClip>(file, decoded->Seconds(), std::move(decoded));
}

std::size_t AudioSystem::LoadedCount() const {
  return static_cast<std::size_t>(std::count_if(byPath_.begin(), byPath_.end(),
                                                [](const auto& entry) { return !entry.second.expired(); }));
}

void AudioSystem::Pump(platform::MusicStream& stream) {
  // A source that plays again passes the same stream, which must not be topped up twice a frame.
  if (std::find(streams_.begin(), streams_.end(), &stream) == streams_.end()) streams_.push_back(&stream);
}

void AudioSystem::Forget(platform::MusicStream& stream) {
  std::erase(streams_, &stream);
}

void AudioSystem::EndOfFrame() {
  for (platform::MusicStream* stream : streams_) stream->Pump();
}

void AudioSystem::SceneUnloaded(int scene) {
  heldByScene_.erase(scene);
  // The scene's holds are dropped first, or its clips could not have expired yet. A clip that a
  // source still holds keeps its entry.
  std::erase_if(byPath_, [](const auto& entry) { return entry.second.expired(); });
}

std::shared_ptr<const AudioClip> LoadClip(World& world, std::string_view path, int scene) {
  return AudioSystem::Of(world).Clip(path, scene);
}

}  // namespace knoll
