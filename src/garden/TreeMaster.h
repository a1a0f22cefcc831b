#pragma once

#include <string>

#include "engine/Component.h"

namespace knoll {

/// Puts the player's trees on the hill: loads their list, places one tree per record a few per frame,
/// finds the revered tree and counts the trees for the rest of the game.
class TreeMaster : public Component {
 public:
  /// The seedling template.
  std::string childTree = "Garden/seedling";
  int minAgeForSheshen = 15;

  void Created() override;
  void Started() override;
  void Step() override;
  void Destroyed() override;

 private:
  Routine PlaceTrees();
  void CountPlaced(const struct TreeInfo& record);
  /// One star bell for every full 182 days of the revered tree's age, when a star tree stands.
  void HangStarBells();
  /// The trees are placed: the scenery may move, and the view comes a little closer.
  void ZoomToTrees();
};

/// Reads "all_my_trees" into the run's list; a list that does not open is left as it was, and unsaved.
void LoadAllMyTrees();

}  // namespace knoll
