#pragma once

namespace knoll {

class World;

/// Registers every scene and template of the game with the world.
void RegisterScenes(World& world);

}  // namespace knoll
