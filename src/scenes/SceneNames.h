#pragma once

namespace knoll {

/// The scenes of the game, by the names under which they load.
inline constexpr const char* kStartScene = "StartScene";
inline constexpr const char* kHillScene = "HillScene";
inline constexpr const char* kSyncScene = "sync";
inline constexpr const char* kNeighborScene = "Neighbor";

}  // namespace knoll
