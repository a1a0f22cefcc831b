#pragma once

#include <filesystem>
#include <functional>

#include "engine/World.h"
#include "platform/Settings.h"

namespace knoll {
namespace platform {
class Audio;
class DeviceClock;
class FileSystem;
class Http;
class Input;
class Notifier;
class PreferenceStore;
class Random;
class SaveStore;
}  // namespace platform

/// How the game reaches the platform during a run: time, chance, files, stores, HTTP, sound and the
/// player's hands. The application fills it in at launch; a test fills in what it holds. Nothing here is
/// owned: the devices outlive the world.
struct Services {
  platform::Settings settings;
  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  platform::DeviceClock* clock = nullptr;
  platform::Random* random = nullptr;
  platform::FileSystem* files = nullptr;
  platform::SaveStore* store = nullptr;
  platform::PreferenceStore* prefs = nullptr;
  platform::Http* http = nullptr;
  platform::Audio* audio = nullptr;
  platform::Notifier* notifier = nullptr;
  platform::Input* input = nullptr;
  /// Ends the run as a player does.
  std::function<void()> quit;
};

inline Services& Platform() {
  return Statics<Services>();
}

}  // namespace knoll
