/*
 * Carries a run from opened devices to its first scene. The caller fills in the devices,
 * OpenStores builds the stores on top of the files, and ServicesFor hands out plain pointers to
 * the result. StartGame then registers the scenes and loads the first one.
 */
#include "scenes/Launch.h"

#include <cstdlib>

#include "engine/app/Application.h"
#include "platform/device/Audio.h"
#include "platform/device/Display.h"
#include "platform/device/Http.h"
#include "platform/device/Input.h"
#include "platform/device/Notifier.h"
#include "platform/device/ProgramFolder.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/RoomWatch.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Sealer.h"
#include "scenes/SceneNames.h"
#include "scenes/Scenes.h"
#include "shell/LocalizasionState.h"

namespace knoll {

// Defined here because destroying the unique_ptr members needs their complete types, and the
// header only declares some of them.
Devices::Devices() = default;
Devices::~Devices() = default;

void Devices::OpenStores(const std::filesystem::path& dataDir, const platform::Settings& settings) {
  // Each object is built on the ones before it, so `files` must be set already and this order must
  // stay.
  watchedFiles = std::make_unique<platform::RoomWatch>(*files);
  sealer = std::make_unique<platform::Sealer>(settings.savePassword);
  store = std::make_unique<platform::SaveStore>(*watchedFiles, dataDir, *sealer);
  prefs = std::make_unique<platform::PreferenceStore>(*store);
}

Services Devices::ServicesFor(const LaunchOptions& options, const platform::Settings& settings,
                              const std::string& serverUrl) const {
  // The pointers own nothing, so the Devices must outlive the services. Before OpenStores has run,
  // the files, store and preferences are null here.
  Services services;
  services.settings = settings;
  services.settings.serverUrl = serverUrl;
  services.dataDir = options.dataDir;
  services.assetDir = AssetDir();
  services.clock = clock.get();
  services.random = random.get();
  // The watched files are given out, not the raw ones, so that the game's writes pass through the
  // watch.
  services.files = watchedFiles.get();
  services.store = store.get();
  services.prefs = prefs.get();
  services.http = http.get();
  services.audio = audio.get();
  services.notifier = notifier.get();
  services.input = input.get();
  return services;
}

std::filesystem::path AssetDir() {
  if (const char* dir = std::getenv("KNOLL_ASSET_DIR"); dir && *dir) return dir;
  // An installed game finds its assets beside the program, wherever its prefix was put.
  if (const std::filesystem::path program = platform::ProgramFolder(); !program.empty()) {
    // Folds any ".." by text alone: /opt/knoll/bin with ../share would become /opt/knoll/share.
    std::filesystem::path installed = (program / KNOLL_INSTALLED_ASSET_DIR).lexically_normal();
    std::error_code error;
    // The sprite table marks a usable folder. With the error code, a failed lookup counts as
    // absent and does not throw.
    if (std::filesystem::exists(installed / "sprites.csv", error)) return installed;
  }
  return KNOLL_DEFAULT_ASSET_DIR;
}

void StartGame(Application& application, const LaunchOptions& options) {
  World& world = application.world();
  // Scenes load by name, so they are registered before the load below.
  RegisterScenes(world);
  // The international edition lets the player choose a language before the start scene.
  if (options.edition == LaunchOptions::Edition::international) Statics<LocalizasionState>().china = false;
  world.LoadScene(kStartScene);
}

}  // namespace knoll
