/*
 * Compares the cost of a frame in the heaviest rain with that of the same hill kept dry. Each run
 * builds its own world on a throwaway folder, with seeded chance and a clock moved by hand, lets
 * it settle and then times single frames. Three rounds alternate wet and dry runs, and the figures
 * are medians over them.
 */
#include "tools/bench/RainBench.h"

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Resources.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/Sealer.h"
#include "scenes/HillLand.h"
#include "scenes/garden/Garden.h"
#include "scenes/sky/HillWeather.h"
#include "server/GetDataFromServer.h"
#include "shell/EntreSceneState.h"
#include "sky/MakeRainDrop.h"
#include "sky/Raindrop.h"
#include "sky/Shower.h"
#include "sky/TimeOnHillState.h"
#include "sky/WeatherMasterState.h"
#include "tools/bench/Figures.h"

namespace knoll::bench {
namespace {

using Clock = std::chrono::steady_clock;
constexpr double kFrame = 1.0 / 60;
// Long enough for every pool to be built and its first drops to reach the ground.
constexpr double kSettleSeconds = 30;

// Milliseconds per frame for one run, and the drops in its world at the end.
struct Times {
  double median = 0;
  double worst = 0;
  int drops = 0;
};

/// A summer noon of rain on the hill's land and ground, with the shower falling too; `heaviest` sets every
/// pool to its most drops, and otherwise nothing falls at all.
Times RainyNoon(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames, bool heaviest) {
  char pattern[] = "/tmp/knoll-bench-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  Times times;
  {
    platform::RealFileSystem files;
    platform::Sealer sealer("bench");
    platform::SaveStore store(files, folder, sealer);
    platform::PreferenceStore prefs(store);
    platform::SimulatedClock clock(*platform::DateTime::Make(2026, 6, 15, 12));
    platform::Random random(7);
    // Declared after the devices and so destroyed before them, as the services hold plain pointers
    // to those locals.
    World world;
    Services& services = Platform();
    services.clock = &clock;
    services.random = &random;
    services.files = &files;
    services.store = &store;
    services.prefs = &prefs;
    Resources resources(world, renderer, assets);
    InputSystem input(world);
    PhysicsSystem::Of(world);

    // The one place where the two runs differ; land, pools and shower are set up alike in both.
    prefs.SetFloat(kRainLimitKey, heaviest ? 2 : -1);
    EntreStatics().my_season = Season::summer;
    EntreStatics().lastRealTime = clock.LocalNow();
    TimeOnHillStatics().day = true;
    TimeOnHillStatics().sunset = 20;
    ServerStatics().sixTreeSpecies = std::vector<int>{1, 1, 1, 1, 1, 66};  // 71: rain until 23 h
    Object& land = BuildHillLand(world, Season::summer);
    BuildGardenGround(world);
    BuildWeather(world, land);
    for (MakeRainDrop* pool : world.Find("Weather")->GetAllInChildren<MakeRainDrop>(true)) {
      // Set before the first frame, so that both runs start with the same fixed amounts.
      pool->randomRainAmount = false;
      pool->maxDrops = MakeRainDrop::kMostDrops;
    }
    world.Frame(kFrame);
    // The shower may be absent; the run then goes on without it.
    if (Shower* shower = ShowerStatics().instance.get()) shower->ManualRain();
    // About 1800 frames, none of them timed.
    for (double t = 0; t < kSettleSeconds; t += kFrame) {
      clock.Advance(kFrame);
      world.Frame(kFrame);
    }
    std::vector<double> logic;
    for (int f = 0; f < frames; ++f) {
      // The clock moves ahead of the timed span, so its step is not counted.
      clock.Advance(kFrame);
      const auto start = Clock::now();
      world.Frame(kFrame);
      logic.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    // Counted before the world ends, while the drops still exist.
    times.drops = static_cast<int>(world.FindAll<Raindrop>().size());
    world.End();
    std::sort(logic.begin(), logic.end());
    // Needs at least one frame. For an even count this is the upper of the two middle values: with
    // 4 frames, the third smallest.
    times.median = logic[logic.size() / 2];
    times.worst = logic.back();
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return times;
}

}  // namespace

RainFigures MeasureRain(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames) {
  // Alternate the two so that a change in the machine's load falls on both alike.
  std::vector<double> heavy, heavyWorst, dry, dryWorst;
  RainFigures figures;
  for (int round = 0; round < 3; ++round) {
    const Times wet = RainyNoon(renderer, assets, frames, true);
    const Times none = RainyNoon(renderer, assets, frames, false);
    heavy.push_back(wet.median);
    heavyWorst.push_back(wet.worst);
    dry.push_back(none.median);
    dryWorst.push_back(none.worst);
    // Each round overwrites this, so the last wet run's count stands.
    figures.drops = wet.drops;
  }
  figures.heavyMs = Median(heavy);
  // The middle of the three slowest frames, so a single hiccup in one round does not decide it.
  figures.heavyWorstMs = Median(heavyWorst);
  figures.dryMs = Median(dry);
  figures.dryWorstMs = Median(dryWorst);
  return figures;
}

}  // namespace knoll::bench
