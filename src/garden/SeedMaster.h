#pragma once

#include "engine/Component.h"
#include "garden/Tree.h"

namespace knoll {

/// Keeps the seeds held per species, saves them, and gives one seed on the very first start.
class SeedMaster : public Component {
 public:
  static int HowManySeed(Tree species);

  void AddOneSeed(Tree species);
  void RemoveOneSeed(Tree species);

  void Created() override;

 private:
  void Save();

  bool adding_ = false;
  double lastTime_ = -1;
};

/// The first gift: a seed of one of the first nine species, drawn from `draw` in [1, 10).
Tree FirstGiftSpecies(int draw);

}  // namespace knoll
