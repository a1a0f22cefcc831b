/*
 * Ties each scene name to the function that builds it, so that the world can load a scene knowing
 * only its name.
 */
#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/HillScene.h"
#include "scenes/SceneNames.h"
#include "scenes/StartScene.h"
#include "scenes/account/SyncScene.h"
#include "scenes/neighbours/Neighbours.h"

namespace knoll {

void RegisterScenes(World& world) {
  world.RegisterScene(kStartScene, BuildStartScene);
  world.RegisterScene(kHillScene, BuildHillScene);
  world.RegisterScene(kSyncScene, BuildSyncScene);
  world.RegisterScene(kNeighborScene, BuildNeighborScene);
}

}  // namespace knoll
