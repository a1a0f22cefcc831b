#pragma once

#include <map>
#include <memory>
#include <string>

#include "engine/Component.h"
#include "garden/Tree.h"

namespace knoll {

struct TreeInfo;

/// Plants a neighbour's trees on the view of their hill, within caps: the effect setting bounds how many, and
/// of each rare species no more than sixteen stand. It finds the hill's oldest tree and retires, on the
/// server, a hill whose trees have mostly run out of days. Nothing it plants belongs to the player's own
/// hill. The hill's flowers stand beside its trees, and an old hill's star tree wears its bells.
class Nb_Tree : public Component {
 public:
  std::string childTree = "Garden/seedling";
  std::string childFlower = "Flower/seedling";
  std::map<Tree, int> sameTrees;
  float maxTree = 100;
  double minute_age = 0;
  int leftTree = 0;
  /// False while the flowers are being planted.
  bool flowerplanted = true;

  void Created() override;
  void Started() override;
  void Destroyed() override;

  bool EnoughRare(Tree species) const;

 private:
  Routine PlantAllTrees();
  Routine PlantFlowers();
  /// Star bells on the hill's star tree, one for every full 182 days of its oldest tree.
  void HangStarBells();
  void FindOldestTree(const std::shared_ptr<TreeInfo>& info);
  void CheckAge(const TreeInfo& tree);
};

/// How many trees a neighbour's view plants beyond which it stops, by the effect setting -1 to 2.
float TreeCapOf(int rainLimit);

}  // namespace knoll
