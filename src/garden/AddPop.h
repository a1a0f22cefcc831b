#pragma once

#include "engine/Component.h"

namespace knoll {

/// The hill's deferred save of collected songs: every 1001 frames it saves songs that were added without a
/// save, and whatever still waits is saved when the scene ends or the game quits.
class AddPop : public Component {
 public:
  void LateStep() override;
  void Destroyed() override;
};

}  // namespace knoll
