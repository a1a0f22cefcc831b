/*
 * Turns a double tap near its object into a seed exchange or a question for the player's name.
 * Events of the seed panel enable and disable it. Step takes the chosen species from the planter
 * and passes it to ChangeSeedData, which counts its refusals in the shared `resetNameCount` that
 * Step reads and resets.
 */
#include "neighbours/ChangeSeed.h"

#include "collection/MRFsay.h"
#include "collection/MRFsayState.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "garden/GardenState.h"
#include "garden/PlantTree.h"
#include "neighbours/BirdFlight.h"
#include "neighbours/ChangeSeedData.h"
#include "neighbours/ChangeSeedDataState.h"

namespace knoll {
namespace {

/// A press counts within this squared distance of the trigger, in the world.
constexpr float kSeedReach = 0.3f;
/// After a pause this long the refusals are counted from nothing again.
constexpr double kRefusalPause = 10;
/// After this many refusals in a row the name may be given anew.
constexpr int kRefusalsForName = 10;
// From here it takes 10011 more refusals to pass kRefusalsForName, unless a long pause sets the
// count back to 0 first.
constexpr int kNameGivenAnew = -10000;

bool PressedOnInterface(World& world) {
  InputSystem* input = InputSystem::Of(world);
  return input && input->WhatIsUnder(input->PointerPosition()).interface;
}

}  // namespace

void ChangeSeed::Started() {
  SeedPanelState& panel = SeedPanelStatics();
  on_ = panel.SeedPanelOn.Subscribe([this] { On(); });
  off_ = panel.SeedPanelOff.Subscribe([this] { Off(); });
  // The events tell only of later changes, so the panel's present state is taken over here.
  SetEnabled(panel.seedTime);
}

void ChangeSeed::Destroyed() {
  on_.Reset();
  off_.Reset();
}

void ChangeSeed::On() {
  SetEnabled(true);
}

void ChangeSeed::Off() {
  SetEnabled(false);
}

void ChangeSeed::Step() {
  const MRFsay* merchant = MRFsayStatics().instance.get();
  if (merchant && !merchant->Visible()) return;
  if (!PressedNear(*this, object().Position(), kSeedReach) || PressedOnInterface(world())) return;
  ChangeSeedData* data = Statics<ChangeSeedDataState>().instance.get();
  const double now = world().Time().game;
  // Presses at 5.0 and 5.2 seconds make a double tap, at 5.0 and 5.4 two single ones.
  const bool doubleTap = lastTime >= 0 && now - lastTime < kDoubleTapSeconds;
  ChangeSeedDataState& published = Statics<ChangeSeedDataState>();
  if (!doubleTap && now - lastTime > kRefusalPause) published.resetNameCount = 0;
  const PlantTree* planter = PlanterStatics().instance.get();
  const Tree species = planter ? planter->species : Tree::none;
  if (doubleTap && data && species != Tree::none && !data->NamePanelOpen()) {
    // The count must exceed 10, so after eleven refusals the next double tap clears the name and,
    // finding it empty below, asks for a new one at once.
    if (published.resetNameCount > kRefusalsForName) {
      published.player_name.clear();
      published.resetNameCount = kNameGivenAnew;
    }
    if (published.player_name.empty()) {
      data->SetPlayerName();
    } else if (static_cast<int>(species) > 0) {
      data->Change_Seed(species);
    }
  }
  lastTime = now;
}

}  // namespace knoll
