#pragma once

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

class QuitGame;

/// The question whether to leave the hill, and the panel that ends the day's play when a new day begins;
/// both hidden, handed to the quit component.
void BuildQuitPanels(World& world, Object& canvas, QuitGame& quit);

}  // namespace knoll
