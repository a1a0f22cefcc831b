#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Sealer.h"
#include "shell/EntreSceneState.h"
#include "tests/support/FakeHttp.h"

namespace knoll::test {

/// One run of the game without a screen: a world whose platform is a fresh data folder, a clock that
/// stands still until moved, seeded chance and an HTTP client answered by hand.
class GameHarness : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 30.0;

  GameHarness() {
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    dataDir =
        std::filesystem::temp_directory_path() / ("knoll-" + std::string(info->test_suite_name()) + "-" +
                                                  info->name() + "-" + std::to_string(::getpid()));
    std::filesystem::remove_all(dataDir);
    std::filesystem::create_directories(dataDir);
    assetDir = dataDir / "assets";
    std::filesystem::create_directories(assetDir);
    store = std::make_unique<platform::SaveStore>(files, dataDir, Sealer());
    prefs = std::make_unique<platform::PreferenceStore>(*store);
    NewRun();
  }
  ~GameHarness() override {
    world.reset();
    std::filesystem::remove_all(dataDir);
  }

  /// Ends the run in progress, if any, and starts a new one over the same data folder and devices.
  void NewRun() {
    world.reset();
    world = std::make_unique<World>();
    Services& services = Platform();
    services.dataDir = dataDir;
    services.assetDir = assetDir;
    services.clock = &clock;
    services.random = &random;
    services.files = &files;
    services.store = store.get();
    services.prefs = prefs.get();
    services.http = &http;
    services.quit = [this] { ++quits; };
  }

  /// Runs this many frames.
  void Frames(int count, double delta = kFrame) {
    for (int i = 0; i < count; ++i) world->Frame(delta);
  }
  /// Runs frames until this much game time has passed.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

  /// Time is trusted now, as after a clock check that agreed.
  void Trust() {
    EntreSceneState& entre = EntreStatics();
    entre.realTime = true;
    entre.latestVersion = true;
    entre.lastRealTime = clock.LocalNow();
    entre.boardTime = clock.UtcNow().AddHours(8);
  }

  /// Runs frames for this much time, the clock moving with them and the trust following it.
  void Pass(double seconds, double frame = kFrame) {
    const int frames = static_cast<int>(seconds / frame) + 1;
    for (int i = 0; i < frames; ++i) {
      clock.Advance(frame);
      Trust();
      world->Frame(frame);
    }
  }

  /// Writes a text table of the assets.
  void WriteAsset(const std::string& name, const std::string& text) {
    const std::filesystem::path path = assetDir / (name + ".csv");
    std::filesystem::create_directories(path.parent_path());
    ASSERT_FALSE(files.ReplaceFile(path, text));
  }

  static const platform::Sealer& Sealer() {
    static const platform::Sealer sealer("testpassword");
    return sealer;
  }

  std::filesystem::path dataDir;
  std::filesystem::path assetDir;
  platform::SimulatedClock clock{*platform::DateTime::Make(2026, 6, 15, 10)};
  platform::Random random{7};
  platform::RealFileSystem files;
  std::unique_ptr<platform::SaveStore> store;
  std::unique_ptr<platform::PreferenceStore> prefs;
  FakeHttp http;
  int quits = 0;
  std::unique_ptr<World> world;
};

}  // namespace knoll::test
