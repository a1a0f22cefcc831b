#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "garden/Tree.h"

namespace knoll {

/// A tool of a test scene: when enabled it places one tree of species `t` (or, without `testTree`, one
/// flower) from its seedling template, born `hours` from now (negative: older) at `position`, at scale 1.
class TestTree : public Component {
 public:
  /// A test plant stays the middle of a planted tree's eight to twelve days.
  static constexpr double kLifeDays = 10;

  bool testTree = true;
  Tree t = Tree::prunus;
  std::string childtree = "Garden/seedling";
  std::string childflower = "Flower/seedling";
  double hours = 0;
  glm::vec3 position{0, 0, 0};

  void Activated() override;
};

}  // namespace knoll
