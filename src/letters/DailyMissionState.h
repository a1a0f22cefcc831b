#pragma once

#include <algorithm>
#include <vector>

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/TreeSelf.h"
#include "platform/store/Random.h"

namespace knoll {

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
