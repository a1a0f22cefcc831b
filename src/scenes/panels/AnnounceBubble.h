#pragma once

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

/// The speech bubble near the top of the hill, which says the greeting and the announcements.
void BuildAnnounceBubble(World& world, Object& canvas);

}  // namespace knoll
