#pragma once

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

/// The settings: a switch each for the music, the sound effects, visits of neighbours and their messages,
/// the version and the privacy policy. Built hidden; returns the panel to show.
Object& BuildSettingsPanel(World& world, Object& canvas);

}  // namespace knoll
