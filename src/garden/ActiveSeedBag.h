#pragma once

#include <map>
#include <vector>

#include "engine/Component.h"
#include "garden/Tree.h"

namespace knoll {

/// The page the bag opens on: spring (0) when a seed of species 1 to 10 is held, else summer (1) for 11 to
/// 15, else the objects page (-1); always the objects page with fewer than two season pages.
int FirstBagPage(const std::map<Tree, int>& seeds, int seasonPages);

/// Opens the bag on the page of the seeds held, and switches its pages.
class ActiveSeedBag : public Component {
 public:
  std::vector<Object*> seasonSeedPanelsFromSpring;
  Object* objectsPanel = nullptr;

  /// Shows one season page (or the objects page for -1) and hides the others.
  void Open(int page);

  void Started() override;
};

}  // namespace knoll
