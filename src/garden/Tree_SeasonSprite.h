#pragma once

#include "engine/Component.h"
#include "garden/Tree.h"

namespace knoll {

/// Gives a grown tree, once, when it starts, its picture for the season, or its fruit while it bears.
class Tree_SeasonSprite : public Component {
 public:
  Tree mySpicies = Tree::none;

  void Started() override;
  virtual void ChangeSprite();
};

}  // namespace knoll
