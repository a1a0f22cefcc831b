/*
 * Counts the shown blockers, so the house menu is allowed again only when the last of them is
 * hidden.
 */
#include "shell/DisableHouse.h"

#include "engine/World.h"
#include "shell/HouseMenu.h"

namespace knoll {

void DisableHouse::Activated() {
  ++Statics<DisableHouseState>().count;
  HouseMenuStatics().allow_houseMenu = false;
}

void DisableHouse::Deactivated() {
  if (--Statics<DisableHouseState>().count <= 0) HouseMenuStatics().allow_houseMenu = true;
}

}  // namespace knoll
