#pragma once

namespace knoll {

class World;

/// The "sync" scene, after a cloud download or a restore: the files are put in place and the player is asked
/// to start the game again.
void BuildSyncScene(World& world);

}  // namespace knoll
