/*
 * Looks up two special trees. Being remembered is not enough: each must also have its record in
 * all_my_trees, so the list decides whether a tree still stands.
 */
#include "sky/HillTrees.h"

#include <algorithm>

#include "garden/GardenState.h"
#include "garden/TreeSelf.h"

namespace knoll {

TreeSelf* StandingSheShen() {
  TreeMasterState& trees = TreeStatics();
  TreeSelf* tree = trees.sheShen.get();
  if (!tree || !tree->me) return nullptr;
  return std::ranges::find(trees.all_my_trees, tree->me) != trees.all_my_trees.end() ? tree : nullptr;
}

bool OldestTreeStands() {
  TreeMasterState& trees = TreeStatics();
  return trees.oldestTree &&
         std::ranges::find(trees.all_my_trees, trees.oldestTree) != trees.all_my_trees.end();
}

}  // namespace knoll
