/*
 * Sowing is spread over two frames: PlantS only starts a routine, and a frame later Plant reads
 * the shared planter and weather state, builds the record, gives it to a new seedling and saves
 * the list.
 */
#include "garden/SunFlower_Consume.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/FlowerMasterState.h"
#include "garden/FlowerRules.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/Sunflower.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Random.h"
#include "sky/WeatherMasterState.h"

namespace knoll {

void SunFlower_Consume::Started() {
  TakeInstance(*this, SunflowerStatics().sower);
}

void SunFlower_Consume::PlantS(float pos_x, float pos_y, float pos_z, int layer) {
  StartRoutine(PlantLater({pos_x, pos_y, pos_z}, layer));
}

Routine SunFlower_Consume::PlantLater(glm::vec3 pos, int layer) {
  co_await NextFrame();
  Plant(pos, layer);
}

void SunFlower_Consume::Plant(glm::vec3 pos, int layer) {
  PlantTreeState& planter = PlanterStatics();
  const Weather weather = WeatherStatics().today_weather;
  FlowerSowing sowing{FlowerStatics().jieqi, planter.waterFlower, weather == Weather::rainbow_mor,
                      weather == Weather::rainbow_aft};
  // The river is read once, by this flower.
  if (sowing.jieqi) planter.waterFlower = false;
  // The seedling and all_flowers share this one record, so days the flower later adds to it are in
  // the list when that is saved.
  auto record =
      std::make_shared<SunflowerInfo>(Platform().clock->LocalNow(), pos, layer, sowing, *Platform().random);
  if (Object* seedling = Instantiate(world(), childFlower)) {
    seedling->SetPosition(pos);
    if (Sunflower* flower = seedling->Get<Sunflower>()) flower->BeTree(record);
  }
  // The record is listed and saved even when no seedling could be made from the template.
  FlowerStatics().all_flowers.push_back(record);
  SaveAllFlowers();
}

}  // namespace knoll
