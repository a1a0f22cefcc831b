#pragma once

#include "engine/Component.h"
#include "engine/World.h"

namespace knoll {

/// How many open panels block the house tap.
struct DisableHouseState {
  int count = 0;
};

/// On a panel that blocks the house tap while it is shown.
class DisableHouse : public Component {
 public:
  void Activated() override;
  void Deactivated() override;
};

}  // namespace knoll
