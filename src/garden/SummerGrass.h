#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/render/Sprite.h"

namespace knoll {

/// Grass round the foot of a tree of the hill that is past its first two days, in summer only. It sits two
/// levels below the tree.
class SummerGrass : public Component {
 public:
  std::vector<Sprite> grass;

  void Started() override;

 private:
  void Grow();
};

}  // namespace knoll
