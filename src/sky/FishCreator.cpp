/*
 * Adds fish to the waterfall at random gaps by night. The cap is worked out once, after the first
 * wait, and holds for the whole routine. The count num is shared: it rises here and each leaving
 * Fish lowers it, which makes room for another.
 */
#include "sky/FishCreator.h"

#include <algorithm>
#include <cmath>

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "platform/store/Random.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "sky/TimeOnHillState.h"
#include "sky/WildlifeState.h"

namespace knoll {
namespace {

constexpr int kGapLow = 10, kGapEnd = 60;

}  // namespace

int FishCap(bool haveOldestTree, double oldestTreeDays) {
  if (!haveOldestTree) return 1;
  // An age of 3.7 days gives 3 and 25 days give 10; under one day gives 0, so no fish come.
  return std::clamp(static_cast<int>(std::floor(oldestTreeDays)), 0, FishCreator::kMostFish);
}

void FishCreator::Started() {
  StartRoutine(Spawning());
}

void FishCreator::Destroyed() {
  // Fish still swimming now have not lowered the count themselves.
  WildlifeStatics().num = 0;
}

Routine FishCreator::Spawning() {
  co_await GameSeconds(kFirstWait);
  const auto& oldest = TreeStatics().oldestTree;
  const int cap =
      FishCap(oldest != nullptr, oldest ? EntreStatics().lastRealTime.DaysSince(oldest->Birthday) : 0);
  platform::Random& random = *Platform().random;
  while (true) {
    co_await RealSeconds(random.Integer(kGapLow, kGapEnd));
    WildlifeState& wildlife = WildlifeStatics();
    Object* water = world().Find("WaterFall");
    // A round that fails any test is dropped, and a new random gap is drawn.
    if (TimeOnHillStatics().day || Statics<BlackModeState>().blackMode || wildlife.num >= cap || !water ||
        fish.empty() || appearPlace.empty())
      continue;
    const auto& make = fish[static_cast<size_t>(random.Integer(0, static_cast<int>(fish.size())))];
    make(*water, appearPlace[static_cast<size_t>(random.Integer(0, static_cast<int>(appearPlace.size())))]);
    ++wildlife.num;
  }
}

}  // namespace knoll
