#pragma once

#include "engine/World.h"

namespace knoll {

/// The panels of the hill: the announcement bubble and the notice board, the house menu with the settings,
/// and the way off the hill. Returns the house menu, which the camera opens at the end of its glide.
Object& BuildHillPanels(World& world);

}  // namespace knoll
