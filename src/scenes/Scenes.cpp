#include "scenes/Scenes.h"

#include "engine/World.h"
#include "scenes/HillScene.h"
#include "scenes/SceneNames.h"
#include "scenes/StartScene.h"

namespace knoll {

void RegisterScenes(World& world) {
  world.RegisterScene(kStartScene, BuildStartScene);
  world.RegisterScene(kHillScene, BuildHillScene);
}

}  // namespace knoll
