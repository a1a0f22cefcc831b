#include "garden/SunFlower_Seed.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "garden/FlowerMaster.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/PlantTree.h"
#include "garden/SeedPanel.h"
#include "shell/EntreScene.h"

namespace knoll {
namespace {

// A flower sown on a tree of its kind would lengthen it by a week, as a seed does.
constexpr int kSowingDays = 7;

}  // namespace

void SunFlower_Seed::Created() {
  button_ = object().Get<UiButton>();
  if (!button_) return;
  subscriptions_.push_back(button_->onClick.Subscribe([this] { PlantOneTree(); }));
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
  if (EntreScene::WrongTime()) return;
  PlantTree* planter = PlanterStatics().instance.get();
  SeedPanel* panel = SeedPanelStatics().instance.get();
  if (!planter || !panel) return;
  planter->Appear();
  planter->species = mySpecies;
  panel->CacheSeedPanel();
  panel->ShowSowPanel();
  SeedPanelStatics().show_longer_days = std::to_string(kSowingDays);
  if (FlowerStatics().jieqi && FlowerMaster::WaterFlowerTime()) ShowPools(true);
}

}  // namespace knoll
