#pragma once

#include "engine/Handle.h"
#include "engine/World.h"
#include "platform/store/DateTime.h"
#include "shell/Season.h"

namespace knoll {

class EntreScene;

/// What the start-up controller publishes for the whole run: trusted time, the season of the game's today,
/// the hill id and the flags of scene flow.
struct EntreSceneState {
  Ref<EntreScene> instance;
  bool realTime = false;
  platform::DateTime boardTime;  // UTC+8 time of the last successful clock check; the zero date until then
  platform::DateTime lastRealTime = *platform::DateTime::Make(2020, 2, 4);
  Season my_season = Season::none;
  bool entre_nextScene = true;
  bool latestVersion = false;
  bool neighbor = false;
  bool busy = true;
  std::string seed_id;
  bool sceneloading = false;
};

inline EntreSceneState& EntreStatics() {
  return Statics<EntreSceneState>();
}

}  // namespace knoll
