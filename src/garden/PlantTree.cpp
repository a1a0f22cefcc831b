/*
 * Carries a seed from the finger to the ground and turns it into a planted record. Appear wakes
 * the planter, Step moves the ghost while a press lasts, and on release the planter itself jumps
 * to the ghost so that its own trigger can test the spot. The trigger methods gather their
 * findings in `ground`, which Check reads a moment later to show or hide the sow button.
 * PlantATree then sows and puts the planter away. PlantTree_alongTouch only colours and layers the
 * ghost and has no say in whether sowing is allowed.
 */
#include "garden/PlantTree.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/SeedMaster.h"
#include "garden/SeedPanel.h"
#include "garden/StarText.h"
#include "garden/SunFlower_Consume.h"
#include "garden/TreeSelf.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/StopMoveCamera.h"

namespace knoll {
namespace {

// The ghost stands a little below the finger, so that the finger does not cover it.
constexpr float kGhostBelowFinger = 0.75f;
// A tree stands a little below the planter's point.
constexpr float kTreeBelowPlanter = 0.35f;
constexpr float kSeedLightBelowPlanter = 1.1f;
// Seconds between dropping the planter and judging the ground, which leaves the trigger time to
// report the new place.
constexpr double kCheckDelay = 0.1;
constexpr int kRiverMinutesEnd = 10;
constexpr int kRiverSecondHalfStart = 30, kRiverSecondHalfEnd = 40;

const Ground* GroundOf(const Object& other) {
  return other.Get<Ground>();
}

}  // namespace

// Both ends of each span count: minutes 0 to 10 and 30 to 40 are open, 11 and 41 are closed.
// Without a near solar term no minute opens the river.
bool RiverHour(bool nearSolarTerm, int minute) {
  const bool minuteOpen = (minute >= 0 && minute <= kRiverMinutesEnd) ||
                          (minute >= kRiverSecondHalfStart && minute <= kRiverSecondHalfEnd);
  return nearSolarTerm && minuteOpen;
}

bool RiverHourNow() {
  return RiverHour(BasicMethod::NearJieqi(EntreStatics().lastRealTime),
                   Platform().clock->LocalNow().Minute());
}

// Only the planter that holds the shared instance sets itself up. Its own sprite is switched off
// because the ghost is what the player sees, and it sleeps until Appear.
void PlantTree::Created() {
  PlantTreeState& planter = PlanterStatics();
  if (!TakeInstance(*this, planter.instance)) return;
  sprite_ = object().Get<SpriteRenderer>();
  if (sprite_) sprite_->SetEnabled(false);
  object().SetActive(false);
}

SpriteRenderer* PlantTree::GhostSprite() const {
  return sampleTree_alongTouch ? sampleTree_alongTouch->Get<SpriteRenderer>() : nullptr;
}

void PlantTree::Activated() {
  // The ground of an earlier sowing is not known to be under it any more; the trigger reports afresh.
  ground = PlanterGround{};
  if (sampleTree_alongTouch) sampleTree_alongTouch->SetActive(true);
  PlanterStatics().waterFlower = false;
}

// Releases the camera as well, so that a planter put away in the middle of a drag does not leave
// the view held.
void PlantTree::Deactivated() {
  if (sampleTree_alongTouch) sampleTree_alongTouch->SetActive(false);
  HoldCamera(false);
}

// The camera's `count` is shared, so this planter may add at most one to it and must take back
// exactly what it added. `holdingCamera_` remembers that: a second hold or a second release
// changes nothing, and the menus' flag stays on while any holder remains.
void PlantTree::HoldCamera(bool hold) {
  // While the seed is carried the view stands still, so that the seed goes where the finger goes.
  if (hold == holdingCamera_) return;
  holdingCamera_ = hold;
  StopMoveCameraState& camera = StopMoveCameraStatics();
  camera.count += hold ? 1 : -1;
  camera.menusOn = camera.count > 0;
}

void PlantTree::Appear() {
  object().SetActive(true);
  // The ghost waits in the middle of the view for the first drag.
  if (Camera* camera = Camera::Main(world()); camera && sampleTree_alongTouch) {
    const glm::vec3 centre = camera->object().Position();
    sampleTree_alongTouch->SetPosition({centre.x, centre.y, 0});
  }
}

// Follows one press from start to end. `pressOnGround_` is decided when the pointer goes down and
// kept until it goes up, so a drag that starts on the ground goes on even when it passes over a
// button.
void PlantTree::Step() {
  if (plant || !sampleTree_alongTouch) return;
  InputSystem* input = InputSystem::Of(world());
  Camera* camera = Camera::Main(world());
  if (!input || !camera) return;
  // A press that began on the interface belongs to its buttons and never moves the ghost.
  if (input->PointerDown()) {
    pressOnGround_ = !input->WhatIsUnder(input->PointerPosition()).interface;
    if (pressOnGround_) HoldCamera(true);
  }
  if (!pressOnGround_) return;
  if (input->PointerDown() || input->PointerHeld()) {
    const glm::vec3 point = camera->ScreenToWorld(input->PointerPosition());
    // With the finger at height 2.0 the ghost hangs at 1.25. A tree sown there stands at 0.90 and
    // its light starts at 0.15, since both are measured from the planter, which takes the ghost's
    // position on release.
    sampleTree_alongTouch->SetPosition({point.x, point.y - kGhostBelowFinger, 0});
  }
  if (input->PointerUp()) {
    pressOnGround_ = false;
    HoldCamera(false);
    // The planter moves only now, so its trigger tests the place of the drop and not the path of
    // the drag.
    object().SetPosition(sampleTree_alongTouch->Position());
    Later("check", kCheckDelay, [this] { Check(); });
  }
}

// Brings the button and the ghost in line with what the trigger last reported. The ghost takes the
// layer of the ground even when sowing is refused.
void PlantTree::Check() {
  SeedPanel* panel = SeedPanelStatics().instance.get();
  SpriteRenderer* ghost = GhostSprite();
  if (ground.Allowed()) {
    if (panel) panel->AllowSow();
    if (ghost) ghost->color = Color::White();
  } else {
    if (panel) panel->DontAllowSow();
    if (ghost) ghost->color = red;
  }
  if (ghost) ghost->sortingLayer = ground.layer;
}

void PlantTree::TriggerEntered(Object& other) {
  const Ground* area = GroundOf(other);
  if (!area) return;
  // The river's answer is worked out once, on entering. Later reports pass the kind of ground
  // alone, so the hour is not asked again while the planter stays there.
  ground.Entered(area->kind, area->layer, species == Tree::sunFlower && RiverHourNow());
  if (SpriteRenderer* ghost = GhostSprite(); ghost && ground.allowPlant) ghost->sortingLayer = ground.layer;
}

void PlantTree::TriggerStayed(Object& other) {
  if (const Ground* area = GroundOf(other)) ground.Stayed(area->kind);
}

void PlantTree::TriggerExited(Object& other) {
  if (const Ground* area = GroundOf(other)) ground.Exited(area->kind);
}

// Sows at the planter's place. Trees get a record, a seedling and a save here, while a sunflower
// is handed to the sower. Refused ground or no species leaves everything as it was, seed included.
void PlantTree::PlantATree() {
  if (!ground.Allowed() || species == Tree::none) return;
  platform::Log(fmt::format("种下一棵树{}", TreeName(species)));
  plant = true;
  const glm::vec3 p = object().Position() - glm::vec3(0, kTreeBelowPlanter, 0);
  if (species == Tree::sunFlower) {
    if (SunFlower_Consume* sower = SunflowerStatics().sower.get()) sower->PlantS(p.x, p.y, p.z, ground.layer);
    PlanterStatics().waterFlower = ground.inWater;
  } else {
    // The seedling, the list and `me` all share this one record. It has to be in the list before
    // SaveAllMyTrees runs, or the new tree would be missing from that save.
    me = std::make_shared<TreeInfo>(species, Platform().clock->LocalNow(), p, ground.layer,
                                    *Platform().random);
    if (Object* seedling = Instantiate(world(), sampleTree)) {
      seedling->SetPosition(p);
      if (TreeSelf* tree = seedling->Get<TreeSelf>()) tree->BeTree(me);
    }
    TreeMasterState& trees = TreeStatics();
    trees.all_my_trees.push_back(me);
    ++trees.sameTrees[species];
    SaveAllMyTrees();
    if (species == Tree::moonTree) trees.alreadyHave_moonTree = true;
    if (species == Tree::starTree) {
      trees.alreadyHave_starTree = true;
      if (StarText* wish = Statics<StarTextState>().instance.get()) wish->PlantANewStarTree();
    }
    // Comes after every use of `species` in this branch, because UseSeed sets it back to none.
    UseSeed();
  }
  // The light goes on by itself once the planter is put away.
  if (Object* light = Instantiate(world(), seedLight)) {
    light->SetPosition(object().Position() - glm::vec3(0, kSeedLightBelowPlanter, 0));
    if (auto* glow = light->Get<SpriteRenderer>()) glow->sortingLayer = ground.layer;
  }
  // Putting the planter to sleep also hides the ghost and frees the camera, through Deactivated.
  object().SetActive(false);
  plant = false;
  Platform().prefs->SetString("haveplantorlongertree",
                              BasicMethod::DateToString(EntreStatics().lastRealTime));
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) panel->CacheSowPanel();
}

// Also called by the seed panel when a seed lengthens a life instead of being sown. The seed is
// taken before PlantASeed is raised, so that the seed buttons count what is left. Clearing the
// species makes a second call do nothing.
void PlantTree::UseSeed() {
  if (species == Tree::none) return;
  if (SeedMaster* seeds = SeedStatics().instance.get()) seeds->RemoveOneSeed(species);
  if (SeedPanel* panel = SeedPanelStatics().instance.get()) panel->ShowSeedPanel();
  PlanterStatics().PlantASeed.Raise();
  species = Tree::none;
}

void PlantTree_alongTouch::Created() {
  sprite_ = object().Get<SpriteRenderer>();
}

void PlantTree_alongTouch::TriggerEntered(Object& other) {
  const Ground* area = GroundOf(other);
  if (!area || !sprite_) return;
  if (area->kind == GroundKind::Earth) sprite_->sortingLayer = area->layer;
  // The ghost welcomes the river at its hour whatever it carries; the planter itself decides.
  if (area->kind == GroundKind::River && RiverHourNow()) sprite_->color = Color::White();
}

// The colour is set on staying and not only on entering: a ghost that leaves a root while still
// over earth gets no new entry for the earth, yet turns white again here.
void PlantTree_alongTouch::TriggerStayed(Object& other) {
  const Ground* area = GroundOf(other);
  if (!area || !sprite_) return;
  if (area->kind == GroundKind::Earth) sprite_->color = Color::White();
  if (area->kind == GroundKind::Root) sprite_->color = red;
}

void PlantTree_alongTouch::TriggerExited(Object& other) {
  const Ground* area = GroundOf(other);
  if (!area || !sprite_) return;
  if (area->kind == GroundKind::Earth || area->kind == GroundKind::River) sprite_->color = red;
}

}  // namespace knoll
