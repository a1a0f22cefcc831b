/*
 * Gives each garden test a world of its own, with a clock, a random generator and stores that do
 * not depend on the machine. The constructor points the global services at the fixture's members
 * and trusts the time, and the destructor ends the world before it removes the folder. Tests move
 * the world with Frames or Seconds and the clock separately.
 */
#pragma once

#include <cstdlib>
#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Sealer.h"
#include "shell/EntreSceneState.h"
#include "shell/TrustedTime.h"

namespace knoll::test {

inline const platform::Sealer& GardenSealer() {
  static const platform::Sealer sealer("garden-test");
  return sealer;
}

/// A world whose platform is a held clock, a seeded chance and stores in a fresh folder, with trusted time
/// at the clock's now.
class GardenFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  GardenFixture() {
    Services& services = Platform();
    services.clock = &clock;
    services.random = &random;
    services.files = &files;
    services.store = &store;
    services.prefs = &prefs;
    Trust();
    // An error that the world reports makes the running test fail instead of passing unnoticed.
    world.onError = [](const std::string& error) { ADD_FAILURE() << error; };
  }
  ~GardenFixture() override {
    // Ending the world may still write saves, so it comes first, while the services and the folder
    // exist.
    world.End();
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
  }

  /// Time is trusted, as after a clock check that agreed just now.
  void Trust() {
    // These times are copies, so a test must call this again after it moves the clock.
    EntreSceneState& entre = EntreStatics();
    entre.realTime = entre.latestVersion = true;
    entre.lastRealTime = clock.LocalNow();
    entre.boardTime = BeijingTime(clock.UtcNow());
  }
  void Frames(int count) {
    for (int i = 0; i < count; ++i) world.Frame(kFrame);
  }
  // The extra frame makes up for the fraction cut off: 0.01 seconds is 0.6 of a frame and still
  // runs one.
  void Seconds(double seconds) { Frames(static_cast<int>(seconds / kFrame) + 1); }

  static platform::DateTime At(int y, int m, int d, int h = 0, int minute = 0) {
    return *platform::DateTime::Make(y, m, d, h, minute);
  }

  static std::filesystem::path FreshFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "knoll-garden-XXXXXX").string();
    return ::mkdtemp(pattern.data());
  }

  // Members are built in this order and destroyed in reverse: the store needs files and folder,
  // prefs needs the store, and the world goes first of all.
  std::filesystem::path folder = FreshFolder();
  platform::SimulatedClock clock{At(2026, 6, 15, 10)};
  platform::Random random{7};
  platform::RealFileSystem files;
  platform::SaveStore store{files, folder, GardenSealer()};
  platform::PreferenceStore prefs{store};
  World world;
};

}  // namespace knoll::test
