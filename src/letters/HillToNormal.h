#pragma once

#include "engine/Component.h"

namespace knoll {

/// A tool of a test scene: makes the trees of the hill last visited the player's own.
class HillToNormal : public Component {
 public:
  void Started() override;
};

}  // namespace knoll
