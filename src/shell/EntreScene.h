#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "shell/EntreSceneState.h"

namespace knoll {

/// The start-up controller. It repairs a damaged save, takes the daily backups, loads the hill id, checks
/// the device clock against the server's, asks for the day's data and loads the hill behind a black cover.
/// It stays for the whole run: it keeps trusted time, re-checks it during play, changes scenes and shows
/// the waiting sign.
class EntreScene : public Component {
 public:
  // Scene data.
  std::vector<Ref<Object>> befade;  // the rolling decorations of the loading cover
  Ref<Object> guide;
  Ref<Object> egret_roll;
  Ref<Object> tree_roll;
  Ref<Object> backUpTip;  // optional
  Ref<Object> b_update;   // optional
  Ref<Object> waitingSign;
  std::string hillSceneName;
  /// The settings board: hidden on the offline path, removed once the hill is loaded.
  Ref<Object> settingBoard;
  /// The hill-sharing component on this object, enabled once the hill has faded in.
  Ref<Component> saveCloudMaster;

  // Children found by name when the controller is created.
  Ref<Object> black;
  Ref<Object> noInternet;

  bool nextScene = false;
  bool newPlayer = false;
  bool timeCoro = false;
  int waitCount = 0;

  void Created() override;
  void Started() override;

  /// Time is not to be trusted; asked by every time-gated feature.
  static bool WrongTime();
  /// The UTC+8 date as year/month/day without leading zeros, and its hour in two digits.
  static std::string GetNowDay();
  static std::string GetNowHour();

  void ManualCheckTime();
  void LoadThisScene(const std::string& sceneName, bool treeRoll);
  void BackToMyHill(bool treeRoll);
  void WaitingOn();
  void WaitingOff();
  void ChangeSeedid();

  // Button handlers.
  void LoadOffLineScene() { nextScene = true; }
  void PlayerFinishGuid() { newPlayer = false; }
  void Quit();
  void AllowEnterNextScene() { EntreStatics().entre_nextScene = true; }
  void StopEnterNextScene();

 private:
  /// Repairs, backs up and loads the hill id; false when the main document is damaged.
  bool PrepareSave();
  void CopyBac();
  Routine CheckInternet();
  /// The clock tries shared by the start-up check and the re-checks; a disagreeing answer is asked once
  /// more after `recheckSeconds`. Sets `realTime` when the clocks agree.
  Routine ClockTries(double recheckSeconds, bool& answered);
  Routine WaitingServer();
  Routine LoadScene();
  Routine AutoCheckTime();
  Routine OnlyCheckTime();
  Routine LoadOneScene(std::string scene, bool treeRoll);
  void StopWaiting();
  void SetRotations(bool enabled);
  void FadeOffCover();
};

}  // namespace knoll
