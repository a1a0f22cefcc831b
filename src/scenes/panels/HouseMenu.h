#pragma once

#include <string>
#include <string_view>

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

class UiButton;

/// The house menu, a plank of buttons along the foot of the screen that opens when the house is tapped.
/// Built hidden, with the entries "deck" and "settings" on its plank; the books add theirs.
Object& BuildHouseMenu(World& world, Object& canvas);

/// Puts an entry on the house menu's plank, in the place the plank keeps for that target: its button, with
/// its label beneath. Clicks are the caller's to wire.
UiButton& HouseEntry(World& world, Object& houseMenu, const std::string& target, std::string_view picture,
                     const std::string& labelKey);

/// The entry opens a panel in place of the house menu.
void OpensInstead(UiButton& entry, Object& houseMenu, Object& panel);

}  // namespace knoll
