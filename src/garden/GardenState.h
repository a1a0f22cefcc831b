#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "garden/Objects.h"
#include "garden/PlantRecords.h"
#include "garden/Tree.h"

namespace knoll {

class TreeSelf;
class SeedPanel;
class SeedMaster;
class PlantTree;
class ObjectsMaster;

/// What the trees publish for the run.
struct TreeMasterState {
  TreeList all_my_trees;
  /// The list was read from the main document (or found absent); until then it is never written.
  bool loaded = false;
  std::map<Tree, int> sameTrees;
  std::shared_ptr<TreeInfo> oldestTree;
  Ref<TreeSelf> sheShen;
  int bigTree = 0;
  std::vector<Tree> fruitingTrees;
  std::vector<Tree> leavingTrees;
  bool alreadyHave_starTree = false;
  bool alreadyHave_moonTree = false;
  /// A release on empty ground while the seed panel is open.
  Event<> CacheOutLine;
  /// The search for the oldest tree of this scene.
  double minute_age = 0;
};

/// What the tree objects share.
struct TreeSelfState {
  Ref<TreeSelf> currentClickTree;
  Ref<TreeSelf> latestClickTree;
  Event<> CacheOutLine;
  float pop_gap = 0;
  bool savedelete = false;
};

/// The seed panel's modes and notices.
struct SeedPanelState {
  Ref<SeedPanel> instance;
  bool seedTime = false;
  bool plantTime = false;
  bool longerLifeTime = false;
  int prolongDays = 0;
  bool stopSlide = false;
  Event<> SeedPanelOn;
  Event<> SeedPanelOff;
  Event<> TreeColliderOn;
  Event<> SetCamera;
  Event<> CacheAllTrees;
  Event<> CacheNoLeavingTrees;
  /// The days a pending lengthening shows, or "?".
  std::string show_longer_days;
  bool cacheTreePanel_on = false;
};

/// The seeds held.
struct SeedMasterState {
  Ref<SeedMaster> instance;
  std::map<Tree, int> all_my_seeds;
  /// The seeds were read from the main document (or found absent); until then they are never written.
  bool loaded = false;
  Event<> AddSeed;
};

/// The planter.
struct PlantTreeState {
  Ref<PlantTree> instance;
  bool waterFlower = false;
  Event<> PlantASeed;
};

/// The objects held.
struct ObjectsMasterState {
  Ref<ObjectsMaster> instance;
  std::map<Objects, int> all_my_objects;
  bool loaded = false;
  Objects beUsedObject = Objects::none;
  Event<> ObjectsChange;
};

/// The first of a kind in a scene becomes its instance; a later one disables itself and returns false.
template <class T>
bool TakeInstance(T& component, Ref<T>& instance) {
  if (instance && instance.get() != &component) {
    component.SetEnabled(false);
    return false;
  }
  instance = &component;
  return true;
}

inline TreeMasterState& TreeStatics() {
  return Statics<TreeMasterState>();
}
inline TreeSelfState& TreeSelfStatics() {
  return Statics<TreeSelfState>();
}
inline SeedPanelState& SeedPanelStatics() {
  return Statics<SeedPanelState>();
}
inline SeedMasterState& SeedStatics() {
  return Statics<SeedMasterState>();
}
inline PlantTreeState& PlanterStatics() {
  return Statics<PlantTreeState>();
}
inline ObjectsMasterState& ObjectStatics() {
  return Statics<ObjectsMasterState>();
}

}  // namespace knoll
