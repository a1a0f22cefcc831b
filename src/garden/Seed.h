#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "garden/Tree.h"

namespace knoll {

class UiButton;
class UiText;

/// Calls the planter out with a seed of the species: the panel steps aside for the sowing and tells the
/// week that a seed adds to a tree of its own species. False when there is no planter or no panel.
bool CallPlanter(Tree species);

/// One seed button of the bag: it shows how many seeds of its species are held, hides while none are, and
/// calls out the planter when pressed.
class Seed : public Component {
 public:
  explicit Seed(Tree species) : mySpecies(species) {}

  Tree mySpecies;
  UiText* amount = nullptr;
  int myNum = 0;

  void Created() override;
  void Activated() override;

 private:
  void CheckCount();
  void Plant();

  UiButton* button_ = nullptr;
  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
