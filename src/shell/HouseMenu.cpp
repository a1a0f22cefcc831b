/*
 * Turns a press into the shared house tap while the flag allows it.
 */
#include "shell/HouseMenu.h"

namespace knoll {

void HouseMenu::Pressed() {
  HouseMenuState& house = HouseMenuStatics();
  if (house.allow_houseMenu) house.TapHouse.Raise();
}

}  // namespace knoll
