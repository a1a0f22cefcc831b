/*
 * Plants the trees and flowers of a shared hill from the lists in SaveCloudStatics, working on
 * copies and spreading the work over frames. Started runs a routine for each kind; the tree
 * routine waits on flowerplanted before it publishes treesHaveBeenPlanted and zooms the camera in.
 * Planting a tree also updates the tallies that later steps read: the count per species, the
 * oldest tree, the star and moon marks and the number out of days. The bells and the check for an
 * outdated hill therefore come after the planting loop.
 */
#include "neighbours/Nb_Tree.h"

#include <algorithm>
#include <array>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "garden/FlowerRules.h"
#include "garden/GardenState.h"
#include "garden/GardenTemplates.h"
#include "garden/Starbell.h"
#include "garden/Sunflower.h"
#include "garden/TreeRules.h"
#include "garden/TreeSelf.h"
#include "neighbours/Nb_TreeState.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/PreferenceStore.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "sky/MoveBgState.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr std::array<Tree, 8> kRare{Tree::cynometra,   Tree::metasequoia,    Tree::carpinus,
                                    Tree::ginkgo,      Tree::cercidiphyllum, Tree::liriodendron,
                                    Tree::pachylarnax, Tree::taiwania};
constexpr int kMostOfARare = 15;
constexpr int kPlacedPerFrame = 5;
constexpr double kOldestAfterDays = 15;
constexpr float kZoomIn = 2;
constexpr int kExpiredShare = 4;
constexpr double kBeforeFlowers = 0.1;
constexpr int kFlowersPerFrame = 10;
constexpr int kDaysPerBell = 182;

}  // namespace

float TreeCapOf(int rainLimit) {
  if (rainLimit <= 0) return 100;
  return rainLimit == 1 ? 200 : 500;
}

void Nb_Tree::Created() {
  // The view is a neighbour's hill from its first frame, whether or not it has trees.
  EntreStatics().neighbor = true;
}

void Nb_Tree::Started() {
  TreeStatics().oldestTree = nullptr;
  maxTree = TreeCapOf(Platform().prefs->GetInt(kRainLimitKey, 1));
  if (!SaveCloudStatics().neighbor_flowers.empty()) StartRoutine(PlantFlowers());
  if (SaveCloudStatics().neighbor_trees.empty()) {
    // Without trees PlantAllTrees never runs, so its closing steps, the published mark and the
    // zoom, are done here.
    MoveBgStatics().treesHaveBeenPlanted = true;
    if (Camera* camera = Camera::Main(world())) camera->size -= kZoomIn;
    return;
  }
  StartRoutine(PlantAllTrees());
}

// The count is raised after planting and compared with "more than": with 15 standing, 15 > 15
// fails and a sixteenth is still planted; with 16 the species is full. Species outside kRare have
// no limit of their own.
bool Nb_Tree::EnoughRare(Tree species) const {
  if (std::find(kRare.begin(), kRare.end(), species) == kRare.end()) return false;
  const auto counted = sameTrees.find(species);
  return counted != sameTrees.end() && counted->second > kMostOfARare;
}

Routine Nb_Tree::PlantAllTrees() {
  // The view's own copies: what happens to a tree here never reaches the share or the player's hill.
  TreeList trees;
  for (const auto& record : SaveCloudStatics().neighbor_trees)
    trees.push_back(std::make_shared<TreeInfo>(*record));
  int planted = 0;
  for (const auto& info : trees) {
    // At most one moon tree and one star tree stand; further ones are passed over here and stay
    // out of the tallies.
    if (info->Species == Tree::moonTree && Statics<Nb_TreeState>().alreadyHave_moonTree) continue;
    if (info->Species == Tree::starTree && Statics<Nb_TreeState>().alreadyHave_starTree) continue;
    if (EnoughRare(info->Species)) continue;
    Object* seedling = Instantiate(world(), childTree);
    TreeSelf* tree = seedling ? seedling->Get<TreeSelf>() : nullptr;
    if (!tree) co_return;
    tree->BeTree(info);
    FindOldestTree(info);
    ++sameTrees[info->Species];
    CheckAge(*info);
    if (info->Species == Tree::moonTree) Statics<Nb_TreeState>().alreadyHave_moonTree = true;
    if (info->Species == Tree::starTree) Statics<Nb_TreeState>().alreadyHave_starTree = true;
    ++planted;
    // The test follows the count, so with a cap of 200 the 201st tree still stands and planting
    // stops there.
    if (planted > maxTree) break;
    if (planted % kPlacedPerFrame == 0) co_await NextFrame();
  }
  HangStarBells();
  while (!flowerplanted) co_await NextFrame();
  MoveBgStatics().treesHaveBeenPlanted = true;
  if (Camera* camera = Camera::Main(world())) camera->size -= kZoomIn;
  const int shared = static_cast<int>(SaveCloudStatics().neighbor_trees.size());
  // leftTree counts planted trees alone, while the threshold is taken from the whole shared list:
  // of 40 shared trees, 10 planted ones out of days are enough.
  if (leftTree >= shared / kExpiredShare)
    if (SaveCloudMaster* master = SaveCloudStatics().instance.get()) master->ClearOutDateHill();
}

Routine Nb_Tree::PlantFlowers() {
  co_await GameSeconds(kBeforeFlowers);
  // The view's own copies, as for the trees. A flower whose days ran out is not shown: it would leave the
  // hill, and a neighbour's view never changes the player's own flowers.
  FlowerList flowers;
  const platform::DateTime now = Platform().clock->LocalNow();
  for (const auto& record : SaveCloudStatics().neighbor_flowers)
    if (record && DaysLeft(*record, now) >= 0) flowers.push_back(std::make_shared<SunflowerInfo>(*record));
  if (flowers.empty()) co_return;
  platform::Log("种花");
  // Lowered once there is a flower to show; a hill without one keeps the mark true, and its trees
  // do not wait.
  flowerplanted = false;
  int planted = 0;
  for (const auto& info : flowers) {
    Object* seedling = Instantiate(world(), childFlower);
    Sunflower* flower = seedling ? seedling->Get<Sunflower>() : nullptr;
    if (!flower) break;
    flower->BeTree(info);
    // Flowers are bounded as the trees are.
    if (++planted > maxTree) break;
    if (planted % kFlowersPerFrame == 0) co_await NextFrame();
  }
  // Reached after a failed seedling as well: were the mark left false, PlantAllTrees would wait
  // without end.
  flowerplanted = true;
}

// Reads the star mark and the oldest tree, both set while planting, so it must run after that
// loop. An oldest tree of 400 days gives 400 / 182 = 2 bells.
void Nb_Tree::HangStarBells() {
  const std::shared_ptr<TreeInfo> oldest = TreeStatics().oldestTree;
  if (!Statics<Nb_TreeState>().alreadyHave_starTree || !oldest) return;
  const int days = static_cast<int>(EntreStatics().lastRealTime.DaysSince(oldest->Birthday));
  Starbell* bells = object().Get<Starbell>();
  if (days > kDaysPerBell && bells) bells->CreatBells(days / kDaysPerBell);
}

// Keeps a running maximum in minute_age: a tree of 20 days has 28800 minutes and replaces a
// younger one, while on a tie the earlier tree stays. Trees of 15 days or less are never taken, so
// a young hill has no oldest tree and hangs no bells.
void Nb_Tree::FindOldestTree(const std::shared_ptr<TreeInfo>& info) {
  const double days = Platform().clock->LocalNow().DaysSince(info->Birthday);
  const double minutes = days * 24 * 60;
  if (days > kOldestAfterDays && minutes > minute_age) {
    minute_age = minutes;
    TreeStatics().oldestTree = info;
  }
}

// A tree born 30 days ago with a LeftDay of 20 counts as out of days. It still stands in the view,
// unlike such a flower. When the device clock is found wrong, the last real time takes its place.
void Nb_Tree::CheckAge(const TreeInfo& tree) {
  const platform::DateTime now =
      EntreScene::WrongTime() ? EntreStatics().lastRealTime : Platform().clock->LocalNow();
  if (tree.Birthday.AddDays(tree.LeftDay) < now) ++leftTree;
}

void Nb_Tree::Destroyed() {
  // These statics outlive the view: a star or moon mark left true would make the next hill skip
  // its own such tree.
  TreeStatics().oldestTree = nullptr;
  Statics<Nb_TreeState>().alreadyHave_starTree = false;
  Statics<Nb_TreeState>().alreadyHave_moonTree = false;
}

}  // namespace knoll
