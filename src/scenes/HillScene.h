#pragma once

namespace knoll {

class World;

/// The player's own hill.
void BuildHillScene(World& world);

}  // namespace knoll
