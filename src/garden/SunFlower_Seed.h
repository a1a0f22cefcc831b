#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "garden/Tree.h"

namespace knoll {

class UiButton;

/// The button that sows a flower: it calls out the planter with the flower, and near a solar term, in the
/// river's minutes, shows where the river takes one.
class SunFlower_Seed : public Component {
 public:
  Tree mySpecies = Tree::sunFlower;
  /// Shown while a flower may be sown in the river.
  std::vector<Object*> pools;

  void PlantOneTree();

  void Created() override;
  void Deactivated() override;

 private:
  void ShowPools(bool shown);

  UiButton* button_ = nullptr;
  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
