#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/World.h"

namespace knoll {

/// The house tap of the run.
struct HouseMenuState {
  bool allow_houseMenu = true;
  /// A tap on the house.
  Event<> TapHouse;
};

inline HouseMenuState& HouseMenuStatics() {
  return Statics<HouseMenuState>();
}

/// On the house: a press on its collider raises the tap, unless a panel that blocks it is open.
class HouseMenu : public Component {
 public:
  void Pressed() override;
};

}  // namespace knoll
