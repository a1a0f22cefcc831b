/*
 * Reads the saved lists on start, then creates an object for each record that can be placed,
 * spread over frames by a routine. The lists must be loaded before that routine copies them.
 * finishPlanted is false while it works and true again after a last wait.
 */
#include "garden/FlowerMaster.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/Champignon.h"
#include "garden/FlowerMasterState.h"
#include "garden/FlowerRules.h"
#include "garden/GardenTemplates.h"
#include "garden/PlantTree.h"
#include "garden/Sunflower.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"

namespace knoll {
namespace {

constexpr double kFirstWait = 0.1, kSettleWait = 1;
constexpr int kFlowersPerFrame = 10, kMushroomsPerFrame = 20;

}  // namespace

bool FlowerMaster::WaterFlowerTime() {
  return RiverHour(true, Platform().clock->LocalNow().Minute());
}

void FlowerMaster::Started() {
  LoadFlowerLists();
  StartRoutine(PlaceAll());
  FlowerStatics().jieqi = BasicMethod::NearJieqi(EntreStatics().lastRealTime);
}

Routine FlowerMaster::PlaceAll() {
  co_await GameSeconds(kFirstWait);
  FlowerMasterState& state = FlowerStatics();
  state.finishPlanted = false;
  co_await GameSeconds(kSettleWait);
  // Plants leave and are sown while this runs, so it walks copies of the lists.
  const FlowerList flowers = state.all_flowers;
  int placed = 0;
  // The copy holds shared pointers, so each flower is bound to the same record as the saved list,
  // not to a duplicate.
  for (const auto& record : flowers) {
    // A skipped record stays in the list, so the next save still writes it.
    if (!CanBePlaced(*record)) {
      platform::Log(fmt::format("这朵花的记录不完整，不种：{}", record->Flower));
      continue;
    }
    Object* seedling = Instantiate(world(), childFlower);
    if (Sunflower* flower = seedling ? seedling->Get<Sunflower>() : nullptr) flower->BeTree(record);
    if (++placed % kFlowersPerFrame == 0) co_await NextFrame();
  }
  const ChampignonList mushrooms = state.all_champigons;
  for (const auto& record : mushrooms) {
    if (!CanBePlaced(*record)) {
      platform::Log(fmt::format("这个蘑菇的记录不完整，不种：{}", record->Index));
      continue;
    }
    Object* object = Instantiate(world(), champgn);
    if (Champignon* mushroom = object ? object->Get<Champignon>() : nullptr) mushroom->BeMe(record);
    // The counter runs on from the flowers: after 25 of them the first pause here comes at 40,
    // after 15 mushrooms.
    if (++placed % kMushroomsPerFrame == 0) co_await NextFrame();
  }
  co_await GameSeconds(kSettleWait);
  state.finishPlanted = true;
}

}  // namespace knoll
