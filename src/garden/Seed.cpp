/*
 * Runs a seed button of the bag, from counting its seeds to calling out the planter. Each button
 * listens for seeds gained and seeds spent and counts anew from the shared store, so it never adds
 * or subtracts by itself.
 */
#include "garden/Seed.h"

#include <string>

#include "engine/Object.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/PlantTree.h"
#include "garden/SeedMaster.h"
#include "garden/SeedPanel.h"
#include "shell/EntreScene.h"

namespace knoll {
namespace {

// A seed spent on a tree of its own species lengthens its life by a week.
constexpr int kSeedLengtheningDays = 7;

}  // namespace

bool CallPlanter(Tree species) {
  PlantTree* planter = PlanterStatics().instance.get();
  SeedPanel* panel = SeedPanelStatics().instance.get();
  if (!planter || !panel) return false;
  planter->Appear();
  planter->species = species;
  panel->CacheSeedPanel();
  panel->ShowSowPanel();
  // Only the text shown. The days really added come from the panel's own constant, set in
  // ShowSowPanel, so the two sevens must change together.
  SeedPanelStatics().show_longer_days = std::to_string(kSeedLengtheningDays);
  return true;
}

void Seed::Created() {
  button_ = object().Get<UiButton>();
  if (button_) {
    subscriptions_.push_back(button_->onClick.Subscribe([this] { Plant(); }));
    // This greys the button out once, at creation; Plant asks again at each press.
    if (EntreScene::WrongTime()) button_->SetInteractable(false);
  }
  subscriptions_.push_back(PlanterStatics().PlantASeed.Subscribe([this] { CheckCount(); }));
  subscriptions_.push_back(SeedStatics().AddSeed.Subscribe([this] { CheckCount(); }));
}

void Seed::Activated() {
  CheckCount();
}

void Seed::CheckCount() {
  myNum = SeedMaster::HowManySeed(mySpecies);
  if (amount) amount->SetText(std::to_string(myNum));
  // Acts only on a real change. SetActive(true) leads back here through Activated, and the
  // comparison ends that round. The subscriptions belong to the component from its creation, so a
  // hidden button can return when a seed arrives.
  if (object().ActiveSelf() != (myNum > 0)) object().SetActive(myNum > 0);
}

void Seed::Plant() {
  if (myNum > 0 && !EntreScene::WrongTime()) CallPlanter(mySpecies);
}

}  // namespace knoll
