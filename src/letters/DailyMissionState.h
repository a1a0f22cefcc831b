#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/Handle.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "garden/TreeSelf.h"
#include "platform/store/Random.h"

namespace knoll {

class DailyMission;

struct DailyMissionState {
  Ref<DailyMission> instance;
};

/// Lengthens by `days` the stay of each tree of the hill whose record is listed, once per listing; false when
/// the hill shows no tree to lengthen. Each planted record is one tree, however many of its objects (a
/// seedling and its grown tree) the hill holds at once.
inline bool LongerTree(double days, const std::vector<std::shared_ptr<TreeInfo>>& beLongered) {
  const std::vector<TreeSelf*> trees = CurrentWorld().FindAll<TreeSelf>();
  if (trees.empty()) return false;
  for (const auto& record : beLongered) {
    const auto found =
        std::find_if(trees.begin(), trees.end(), [&](TreeSelf* tree) { return tree->me == record; });
    if (found != trees.end()) (*found)->LongerOnesLife(days);
  }
  return true;
}

/// Lengthens the stay of `num` trees drawn at random (a tree may be drawn more than once) by a day each,
/// or of every tree when there are no more than `num`, and saves the list. Each planted record is one
/// tree, however many of its objects (a seedling and its grown tree) the hill holds at once.
inline void LongerRandomTree(int num) {
  std::vector<TreeSelf*> trees;
  for (TreeSelf* tree : CurrentWorld().FindAll<TreeSelf>()) {
    const bool seen =
        std::any_of(trees.begin(), trees.end(), [tree](TreeSelf* t) { return t->me == tree->me; });
    if (tree->me && !seen) trees.push_back(tree);
  }
  if (trees.empty()) return;
  if (num < static_cast<int>(trees.size())) {
    platform::Random& random = *Platform().random;
    for (int i = 0; i < num; ++i)
      trees[static_cast<size_t>(random.Integer(0, static_cast<int>(trees.size())))]->LongerMyLifeNoSave(1);
  } else {
    for (TreeSelf* tree : trees) tree->LongerMyLifeNoSave(1);
  }
  SaveAllMyTrees();
}

}  // namespace knoll
