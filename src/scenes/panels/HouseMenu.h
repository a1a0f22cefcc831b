#pragma once

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

/// The house menu, a plank of buttons along the foot of the screen that opens when the house is tapped.
/// Built hidden, with the button "settings" on its plank.
Object& BuildHouseMenu(World& world, Object& canvas);

}  // namespace knoll
