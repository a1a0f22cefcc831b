/*
 * Turns the saved list of trees into objects on the hill and gathers the tallies that the rest of
 * the garden reads. The list is loaded on creation; the start then either runs the placing routine
 * or, with no trees, goes straight to the closing zoom. The routine passes records on to
 * seedlings, which work out their own stage, and counts them as it goes. The star bells come after
 * the loop because they need its finished result: the star tree flag and the oldest tree. On
 * destruction the tallies are cleared, while the list and its loaded flag stay.
 */
#include "garden/TreeMaster.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/physics/Queries.h"
#include "engine/render/Camera.h"
#include "garden/FlowerMasterState.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/Starbell.h"
#include "garden/TreeRules.h"
#include "garden/TreeSelf.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/SaveStore.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "sky/MoveBgState.h"

namespace knoll {
namespace {

constexpr int kPlacedPerFrame = 5;
constexpr double kFirstWait = 0.1;
constexpr double kSettleWait = 1;
constexpr float kZoomIn = 2;
constexpr int kBigTreeDays = 2;

// The object under the pointer may be a child of the tree, so the search climbs through the
// parents; null gives false.
bool IsTree(const Object* object) {
  for (; object; object = object->Parent())
    if (object->Get<TreeSelf>()) return true;
  return false;
}

}  // namespace

void LoadAllMyTrees() {
  TreeMasterState& trees = TreeStatics();
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists("all_my_trees")) {
      const platform::Json saved = store.Get("all_my_trees", platform::SaveStore::kMainDocument);
      // A value that is no list is damage, not an empty hill: it stays as it is and is never written over.
      if (!saved.is_array()) {
        platform::Log("树的列表已损坏");
        return;
      }
      trees.all_my_trees = ReadTreeList(saved);
    }
    // A missing key also gets here, so a new player's list can be saved. Damaged data or an
    // exception leaves the flag unset, and SaveAllMyTrees then refuses to write.
    trees.loaded = true;
  } catch (const std::exception& error) {
    platform::Log(std::string("读取树失败：") + error.what());
  }
}

void TreeMaster::Created() {
  LoadAllMyTrees();
}

void TreeMaster::Started() {
  // CountPlaced keeps a running maximum in this field, so it has to be zero before the first tree
  // is counted.
  TreeStatics().minute_age = 0;
  if (!TreeStatics().all_my_trees.empty())
    StartRoutine(PlaceTrees());
  else
    ZoomToTrees();
}

Routine TreeMaster::PlaceTrees() {
  co_await GameSeconds(kFirstWait);
  TreeMasterState& trees = TreeStatics();
  // Trees leave and are planted while this runs, so it walks a copy of the list.
  const TreeList snapshot = trees.all_my_trees;
  int placed = 0;
  for (const auto& record : snapshot) {
    if (!CanBePlaced(*record)) {
      platform::Log(fmt::format("这棵树的记录不完整，不种：{}", static_cast<int>(record->Species)));
      continue;
    }
    // A second star or moon tree in the list is skipped and enters no tally.
    if (record->Species == Tree::starTree && trees.alreadyHave_starTree) continue;
    if (record->Species == Tree::moonTree && trees.alreadyHave_moonTree) continue;
    Object* seedling = Instantiate(world(), childTree);
    TreeSelf* tree = seedling ? seedling->Get<TreeSelf>() : nullptr;
    if (!tree) co_return;
    tree->BeTree(record);
    CountPlaced(*record);
    ++trees.sameTrees[record->Species];
    if (record->Species == Tree::starTree) trees.alreadyHave_starTree = true;
    if (record->Species == Tree::moonTree) trees.alreadyHave_moonTree = true;
    // Only trees that were really placed count here: with 12 of them the routine pauses after the
    // 5th and the 10th.
    if (++placed % kPlacedPerFrame == 0) co_await NextFrame();
  }
  HangStarBells();
  co_await GameSeconds(kSettleWait);
  // The flowers still being placed get one frame more before the view settles.
  if (!FlowerStatics().finishPlanted) co_await NextFrame();
  ZoomToTrees();
}

void TreeMaster::CountPlaced(const TreeInfo& record) {
  TreeMasterState& trees = TreeStatics();
  const double ageDays = Platform().clock->LocalNow().DaysSince(record.Birthday);
  const double ageMinutes = ageDays * 24 * 60;
  // Both tests are strict: at 20 days a tree has 28800 minutes and replaces a younger candidate,
  // while one of exactly 15 days is no candidate by default.
  if (ageDays > minAgeForSheshen && ageMinutes > trees.minute_age) {
    trees.minute_age = ageMinutes;
    for (const auto& kept : trees.all_my_trees)
      if (kept.get() == &record) trees.oldestTree = kept;
  }
  if (ageDays > kBigTreeDays) ++trees.bigTree;
}

void TreeMaster::HangStarBells() {
  const TreeMasterState& trees = TreeStatics();
  if (!trees.alreadyHave_starTree || !trees.oldestTree) return;
  const int bells = StarBellCount(EntreStatics().lastRealTime.DaysSince(trees.oldestTree->Birthday));
  if (Starbell* hanger = object().Get<Starbell>(); hanger && bells > 0) hanger->CreatBells(bells);
}

void TreeMaster::ZoomToTrees() {
  // Started also calls this for an empty hill, so the flag means that placing is over, not that
  // trees exist.
  MoveBgStatics().treesHaveBeenPlanted = true;
  if (Camera* camera = Camera::Main(world())) camera->size -= kZoomIn;
}

void TreeMaster::Step() {
  if (!SeedPanelStatics().seedTime || EntreStatics().neighbor || Statics<BlackModeState>().blackMode) return;
  InputSystem* input = InputSystem::Of(world());
  if (!input || !input->PointerUp()) return;
  // A release over the interface belongs to its buttons, not to the ground.
  const InputSystem::Reach reach = input->WhatIsUnder(input->PointerPosition());
  if (reach.interface) return;
  // The trees listen to this event and close the outline and the life panel. A release on a tree
  // is left to TreeSelf::Released.
  if (!IsTree(reach.object)) TreeStatics().CacheOutLine.Raise();
}

void TreeMaster::Destroyed() {
  TreeMasterState& trees = TreeStatics();
  trees.sameTrees.clear();
  trees.oldestTree = nullptr;
  trees.sheShen = nullptr;
  trees.bigTree = 0;
  trees.fruitingTrees.clear();
  trees.alreadyHave_starTree = false;
  trees.alreadyHave_moonTree = false;
}

}  // namespace knoll
