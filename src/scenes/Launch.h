#pragma once

#include <memory>
#include <string>

#include "engine/Services.h"
#include "shell/LaunchOptions.h"

namespace knoll {

namespace platform {
class Display;
class RoomWatch;
class Sealer;
}  // namespace platform

class Application;

/// Everything a run of the game opens on the machine, held for as long as the run lasts. The game and the
/// playtest fill it in their own way (a window or a picture, the real clock or a simulated one).
struct Devices {
  Devices();
  ~Devices();
  Devices(Devices&&) = delete;

  std::unique_ptr<platform::Display> display;
  std::unique_ptr<platform::Input> input;
  std::unique_ptr<platform::Audio> audio;
  std::unique_ptr<platform::Http> http;
  std::unique_ptr<platform::DeviceClock> clock;
  std::unique_ptr<platform::Random> random;
  std::unique_ptr<platform::FileSystem> files;
  /// The files as the game writes them, watched for a full disk.
  std::unique_ptr<platform::RoomWatch> watchedFiles;
  std::unique_ptr<platform::Sealer> sealer;
  std::unique_ptr<platform::SaveStore> store;
  std::unique_ptr<platform::PreferenceStore> prefs;
  std::unique_ptr<platform::Notifier> notifier;

  /// Watches the files and opens the stores of the data folder under the save password.
  void OpenStores(const std::filesystem::path& dataDir, const platform::Settings& settings);
  /// The services by which the run reaches these devices.
  Services ServicesFor(const LaunchOptions& options, const platform::Settings& settings,
                       const std::string& serverUrl) const;
};

/// The folder of the baked pictures, sounds and tables: $KNOLL_ASSET_DIR, else the installed one beside the
/// program, else the build's own.
std::filesystem::path AssetDir();

/// Registers the scenes, applies the edition and loads the start scene.
void StartGame(Application& application, const LaunchOptions& options);

}  // namespace knoll
