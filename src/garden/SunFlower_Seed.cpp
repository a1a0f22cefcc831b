/*
 * A click sends out the planter, and if that succeeds near a solar term in the river's minutes,
 * the pools are shown until this object is deactivated.
 */
#include "garden/SunFlower_Seed.h"

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "garden/FlowerMaster.h"
#include "garden/FlowerMasterState.h"
#include "garden/Seed.h"
#include "shell/EntreScene.h"

namespace knoll {

void SunFlower_Seed::Created() {
  button_ = object().Get<UiButton>();
  if (!button_) return;
  subscriptions_.push_back(button_->onClick.Subscribe([this] { PlantOneTree(); }));
  // This is tested once, at creation, so PlantOneTree tests the time again at the click.
  if (EntreScene::WrongTime()) button_->SetInteractable(false);
}

void SunFlower_Seed::Deactivated() {
  ShowPools(false);
}

void SunFlower_Seed::ShowPools(bool shown) {
  for (Object* pool : pools)
    if (pool) pool->SetActive(shown);
}

void SunFlower_Seed::PlantOneTree() {
  if (EntreScene::WrongTime() || !CallPlanter(mySpecies)) return;
  if (FlowerStatics().jieqi && FlowerMaster::WaterFlowerTime()) ShowPools(true);
}

}  // namespace knoll
