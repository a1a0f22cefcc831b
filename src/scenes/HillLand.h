#pragma once

#include "shell/Season.h"

namespace knoll {

class Object;
class World;

/// The hill's land and sky at their world coordinates: the far ridges, the hill, the rock and cliff, the
/// waterfall, the river, the house and the windmill, each on its sorting layer, under an object named after
/// that layer. Returns the root object.
Object& BuildHillLand(World& world, Season season);

}  // namespace knoll
