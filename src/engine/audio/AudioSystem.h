#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/World.h"
#include "engine/audio/AudioClip.h"

namespace knoll {

namespace platform {
class Audio;
class MusicStream;
}  // namespace platform

/// The sound of one world: its clips by resource path, a sound P being `<asset dir>/P.ogg`, and the streams
/// of its long sounds, topped up once a frame. On a silent device, or with none, every source keeps its
/// settings and is silent.
class AudioSystem : public System {
 public:
  /// Above this length a sound is streamed from its file instead of decoded whole.
  static constexpr double kLongestDecodedSeconds = 10;

  /// The sound of a world's run, made on first use on the device and asset folder of its services.
  static AudioSystem& Of(World& world);

  /// Plays on `audio`, which outlives the world, or on a silent device of its own when there is none.
  AudioSystem(World& world, platform::Audio* audio, std::filesystem::path assetDir);
  ~AudioSystem() override;
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  platform::Audio& Device() const { return audio_; }

  /// The sound at that path for a holder in that scene (-1: kept across loads), loaded when first asked
  /// for and then shared. A missing or unreadable sound gives null and is told to onMissing.
  std::shared_ptr<const AudioClip> Clip(std::string_view path, int scene);
  std::function<void(const std::string&)> onMissing;
  /// How many clips are loaded now, held by a scene or by a source.
  std::size_t LoadedCount() const;

  /// A stream that plays is topped up at the end of every frame until it is forgotten.
  void Pump(platform::MusicStream& stream);
  void Forget(platform::MusicStream& stream);

  void EndOfFrame() override;
  void SceneUnloaded(int scene) override;

 private:
  std::shared_ptr<const AudioClip> Load(const std::string& path);

  World& world_;
  std::unique_ptr<platform::Audio> silent_;
  platform::Audio& audio_;
  std::filesystem::path assetDir_;
  std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> byPath_;
  std::map<int, std::vector<std::shared_ptr<const AudioClip>>> heldByScene_;
  std::vector<platform::MusicStream*> streams_;
};

/// The sound at that path for a holder in that scene, or null when it is missing.
std::shared_ptr<const AudioClip> LoadClip(World& world, std::string_view path, int scene);

}  // namespace knoll
