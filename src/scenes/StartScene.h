#pragma once

namespace knoll {

class World;

/// The first scene: the title, the rolling tree, and the start-up controller that checks the clock and
/// loads the hill.
void BuildStartScene(World& world);

}  // namespace knoll
