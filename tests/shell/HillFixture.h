#pragma once

#include <gtest/gtest.h>

#include "../platform/store/SharedSealer.h"
#include "../platform/store/TemporaryFolder.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"

namespace knoll::test {

/// A run of the game with a held clock, a seeded chance, preferences in a fresh folder and an input that
/// the test feeds, at 60 frames a second.
class HillFixture : public ::testing::Test {
 protected:
  static constexpr double kFrame = 1.0 / 60;

  explicit HillFixture(platform::DateTime now = *platform::DateTime::Make(2026, 6, 15, 12)) : clock(now) {
    Connect();
  }

  /// Hands the devices to the current run, as a launch does.
  void Connect() {
    Services& services = Platform();
    services.clock = &clock;
    services.random = &random;
    services.files = &files;
    services.store = &store;
    services.prefs = &prefs;
    services.input = nullptr;
  }

  /// Runs frames for that many seconds, moving the device clock with them.
  void Run(double seconds) { RunIn(world, seconds); }
  void RunIn(World& run, double seconds) {
    for (double t = 0; t < seconds - 1e-9; t += kFrame) {
      clock.Advance(kFrame);
      run.Frame(kFrame);
    }
  }

  platform::TemporaryFolder folder;
  platform::RealFileSystem files;
  platform::SaveStore store{files, folder.Path(), platform::SharedSealer()};
  platform::PreferenceStore prefs{store};
  platform::SimulatedClock clock;
  platform::Random random{7};
  World world;
  InputSystem input{world};
};

}  // namespace knoll::test
