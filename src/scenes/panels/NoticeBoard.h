#pragma once

#include "engine/Object.h"
#include "engine/World.h"

namespace knoll {

/// The notice board: a button at the top left whose bird is tinted while an announcement waits unseen, and
/// the cloth that shows the announcement of the day.
void BuildNoticeBoard(World& world, Object& canvas);

}  // namespace knoll
