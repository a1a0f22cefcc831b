/*
 * Runs the start-up as a chain of routines: Started prepares the save, CheckInternet compares the
 * clocks and then starts LoadScene, which brings in the hill behind the cover. Results go into the
 * shared EntreSceneState. `nextScene`, `newPlayer` and `entre_nextScene` hold the loading back
 * until a check, a button or the guide releases it. After a successful check AutoCheckTime repeats
 * the comparison during play, and a new day reloads the hill through LoadOneScene. PrepareSave has
 * to come first, because the later steps read and write the store.
 */
#include "shell/EntreScene.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "server/RecordHelpers.h"
#include "shell/BasicMethod.h"
#include "shell/Held.h"
#include "shell/LocalizasionState.h"
#include "shell/Rotation.h"
#include "shell/SaveFiles.h"
#include "shell/Tip_Disposable.h"
#include "shell/TrustedTime.h"

namespace knoll {
namespace {

constexpr double kQuitAfterDamage = 15;
constexpr double kStartRecheck = 5;
constexpr double kPlayRecheck = 60;
constexpr double kAutoCheckEvery = 2000;
constexpr double kLeastCoverSeconds = 2.5;
constexpr double kCoverHold = 2;
constexpr double kWaitingSignLimit = 100;
constexpr int kBusyCheckFrames = 1000;
constexpr int kBusyEntry = 51;
constexpr std::string_view kHillTrees = "all_my_trees";
constexpr std::string_view kLastRealTime = "lastRealTime";
constexpr std::string_view kSeedId = "seed_id";
constexpr std::string_view kCopyDate = "copy2date";
constexpr int kBudget = GetDataFromServer::normalWaitFrame;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

platform::DateTime BeijingNow() {
  return BeijingTime(Platform().clock->UtcNow());
}

/// The saved last trusted time, when the main document holds one; raises when the document does not open.
bool LoadLastRealTime() {
  platform::SaveStore& store = *Platform().store;
  if (!store.KeyExists(kLastRealTime)) return false;
  EntreStatics().lastRealTime = store.Load<platform::DateTime>(kLastRealTime);
  return true;
}

}  // namespace

void EntreScene::Created() {
  EntreSceneState& state = EntreStatics();
  if (state.instance) {
    platform::Log("EntreScene多余！");
    world().Destroy(object());
    return;
  }
  state.instance = this;
  world().KeepAcrossLoads(object());
  black = object().FindChild("black");
  noInternet = object().FindChild("noInternet");
}

void EntreScene::Started() {
  // A duplicate that Created gave up for destruction must not prepare the save or start the
  // routines a second time.
  if (EntreStatics().instance.get() != this) return;
  // With a damaged save neither the clock check nor the loading starts; the tip stays up until the
  // timed quit.
  if (!PrepareSave()) return;
  StartRoutine(CheckInternet());
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists(kSeedId)) {
      EntreStatics().seed_id = store.Load<std::string>(kSeedId);
    } else {
      ChangeSeedid();
    }
  } catch (const platform::StoreError& error) {
    platform::Log(std::string("seed_id 读取失败: ") + error.what());
  }
}

// Repair takes two runs. A StoreError in this one leaves a flag file, shows the tip and quits
// after `kQuitAfterDamage`; the next start finds the flag, sets the damaged document aside and
// restores the backup.
bool EntreScene::PrepareSave() {
  platform::SaveStore& store = *Platform().store;
  try {
    if (SaveFiles::RepairAsked(store, SaveFiles::kRepairMain)) {
      // The flag goes first. If a later step of the repair raises a StoreError, the catch below
      // sets it again.
      store.DeleteFile(SaveFiles::kRepairMain);
      platform::Log("读取备份");
      // The damaged document is kept aside, never overwritten, whether or not a backup takes its place.
      SaveFiles::SetAside(store, SaveFiles::kMain);
      platform::Log(store.RestoreBackup() ? "存档损坏，已读取备份" : "存档已损坏，无备份");
    }
    // A save without hill trees marks a new player, who gets the guide and no backup.
    if (!store.KeyExists(kHillTrees)) {
      newPlayer = true;
      return true;
    }
    // Backs up on the first start of a new device day: with a last trusted time on 3 May, a start
    // on 4 May makes a backup. Once a clock check has saved 4 May, further starts that day skip
    // it.
    if (LoadLastRealTime() && EntreStatics().lastRealTime.Date() != Platform().clock->LocalNow().Date()) {
      CopyBac();
      store.CreateBackup();
      platform::Log("备份");
    }
    return true;
  } catch (const platform::StoreError& error) {
    platform::Log(error.what());
    try {
      SaveFiles::AskRepair(store, SaveFiles::kRepairMain);
    } catch (const platform::StoreError&) {
      // Without the flag the next start meets the same damage and asks again.
    }
    platform::Log("下次启动将进行存档修复");
    Show(backUpTip, true);
    Later("quit", kQuitAfterDamage, [] {
      if (Platform().quit) Platform().quit();
    });
    return false;
  }
}

void EntreScene::CopyBac() {
  // The copy keeps the backup of the last day the game ran, before today's backup replaces it.
  platform::PreferenceStore& prefs = *Platform().prefs;
  const std::string day = BasicMethod::DateToString(EntreStatics().lastRealTime);
  // `lastRealTime` moves only on a successful clock check, so several offline starts can see the
  // same old day. Without this test the second one would overwrite the copy with the backup that
  // the first one had just made.
  if (prefs.GetString(kCopyDate) == day) return;
  platform::Log("备份bac");
  platform::FileSystem& files = *Platform().files;
  const auto folder = Platform().dataDir / SaveFiles::kBackupFolder;
  const platform::FileContents backup = files.ReadFile(Platform().dataDir / SaveFiles::kMainBackup);
  try {
    if (backup.error || files.MakeFolders(folder) ||
        !platform::WriteFileBytes(files, backup.bytes, folder / SaveFiles::kMainBackup)) {
      platform::Log("存档bac备份失败");
      return;
    }
    // The day is recorded only after the copy is written, so a failed copy does not count as done.
    prefs.SetString(kCopyDate, day);
  } catch (const platform::StoreError&) {
    platform::Log("存档bac备份失败");
  }
}

void EntreScene::ChangeSeedid() {
  EntreStatics().seed_id = Platform().random->Guid();
  Platform().store->Save(kSeedId, EntreStatics().seed_id);
}

std::string EntreScene::GetNowDay() {
  return SlashDay(BeijingNow());
}

std::string EntreScene::GetNowHour() {
  return TwoDigitHour(BeijingNow());
}

bool EntreScene::WrongTime() {
  return WrongTimeAt(EntreStatics(), Platform().clock->LocalNow());
}

// `x` counts both tries and waited frames. The first try may wait `kBudget` frames; each later one
// adds two to `x` and comes a second after the last, until `x` passes twice the budget. With a
// budget of 100 that would be 100 frames and then 49 more tries.
Routine EntreScene::ClockTries(double recheckSeconds, bool& answered) {
  EntreSceneState& state = EntreStatics();
  GetDataFromServerState& server = ServerStatics();
  answered = false;
  bool rechecked = false;
  for (int x = 0;;) {
    if (x > 0) co_await GameSeconds(1);
    if (++x > 2 * kBudget) co_return;
    if (server.instance) server.instance->ClockData();
    // The first try waits for its reply; later ones only look, right after asking.
    while (server.realClock.Day == "n") {
      if (++x > kBudget + 1) break;
      co_await NextFrame();
    }
    if (server.realClock.Day != "n") {
      answered = true;
      // Only the UTC+8 date and hour are compared. A reply of 10:59 checked at 11:00 therefore
      // disagrees although the clocks are a minute apart, which the second question can settle.
      if (StandardDay(server.realClock) == GetNowDay() && Hour(server.realClock) == GetNowHour())
        state.realTime = true;
    }
    if (!answered) continue;
    if (state.realTime || rechecked) co_return;
    // Cleared so that the caller learns whether the second question was answered, not the first.
    answered = false;
    rechecked = true;
    co_await GameSeconds(recheckSeconds);
  }
}

// Start-up check. Both outcomes end in LoadScene, but only agreement sets `nextScene`; offline the
// player has to press the button that calls LoadOffLineScene.
Routine EntreScene::CheckInternet() {
  EntreSceneState& state = EntreStatics();
  state.realTime = false;
  StartRoutine(WaitingServer());
  bool answered = false;
  co_await ClockTries(kStartRecheck, answered);
  if (state.realTime) {
    state.boardTime = BeijingNow();
    // Two calendars are kept: `boardTime` is UTC+8, while `lastRealTime` is the device's local
    // time, which the daily backup compares with the local date.
    state.lastRealTime = Platform().clock->LocalNow();
    try {
      Platform().store->Save(kLastRealTime, state.lastRealTime);
    } catch (const platform::StoreError& error) {
      platform::Log(std::string("lastRealTime 保存失败: ") + error.what());
    }
    if (GetDataFromServer* client = ServerStatics().instance.get()) client->Checks();
    co_await NextFrame();
    // The client is looked up again after each wait, since it may be gone by the next frame.
    if (GetDataFromServer* client = ServerStatics().instance.get()) client->GetSixCard();
    co_await NextFrame();
    if (GetDataFromServer* client = ServerStatics().instance.get()) client->GetTodayMessage();
    nextScene = true;
    StartRoutine(AutoCheckTime());
  } else {
    Show(noInternet, true);
    Show(settingBoard, false);
    // Offline, nothing waits for the identity check.
    state.entre_nextScene = true;
    try {
      LoadLastRealTime();
    } catch (const platform::StoreError& error) {
      platform::Log(error.what());
    }
  }
  // Has to follow both branches, which settle `lastRealTime`. With no saved time the season comes
  // from the default date, 4 February 2020.
  state.my_season = WhatSeason(state.lastRealTime);
  StartRoutine(LoadScene());
}

Routine EntreScene::WaitingServer() {
  GetDataFromServer* client = ServerStatics().instance.get();
  if (client == nullptr) co_return;
  // Shared with the callback, because a reply can arrive after this routine has stopped waiting
  // and its locals are gone.
  auto reply = std::make_shared<std::string>();
  StartRoutine(client->GetAnnounceString(kBusyEntry, [reply](const std::string& text) { *reply = text; }));
  for (int frames = 0; reply->empty() && frames < kBusyCheckFrames; ++frames) co_await NextFrame();
  // `busy` starts as true, so silence or any other reply leaves it set.
  if (*reply == "ok") EntreStatics().busy = false;
}

Routine EntreScene::LoadScene() {
  EntreSceneState& state = EntreStatics();
  // Taken before all the waits, so time spent on the guide or the offline button counts towards
  // `kLeastCoverSeconds`.
  const double t0 = world().Time().game;
  if (hillSceneName.empty()) co_return;
  Show(black, true);
  if (newPlayer) {
    while (LocalizasionStatics().langue == Language::none) co_await NextFrame();
    Show(guide, true);
  }
  while (!nextScene || newPlayer) co_await NextFrame();
  if (state.realTime) {
    // A reference, so that the loop sees the version when the reply changes it. While it still
    // reads "999" the loop only counts frames.
    const std::string& latest = ServerStatics().latesdVersion;
    for (int c = 0;;) {
      if (IsLatestVersion(KNOLL_VERSION, latest)) {
        state.latestVersion = true;
        break;
      }
      co_await NextFrame();
      ++c;
      if (latest != "999" && !IsLatestVersion(KNOLL_VERSION, latest)) {
        platform::Log("版本过旧！");
        // An outdated client loses trusted time and goes on like an offline one: `nextScene` is
        // cleared, and the loop below waits for the button to set it again.
        state.realTime = false;
        Show(noInternet, true);
        co_await NextFrame();
        if (noInternet)
          if (Object* text = noInternet->FindChild("Text")) text->SendMessage("NeedUpdate");
        nextScene = false;
        Show(b_update, true);
        while (!nextScene) co_await NextFrame();
        break;
      }
      // When no version arrives within the budget, the client is taken as the latest, so a silent
      // server does not block the start.
      if (c > kBudget) {
        state.latestVersion = true;
        break;
      }
    }
  }
  const std::shared_ptr<SceneLoad> load = world().LoadScene(hillSceneName);
  // The scene may load now but not take over until `entre_nextScene` is set, a language is chosen
  // and the cover has been up long enough.
  load->allowActivation = false;
  while (!state.entre_nextScene || LocalizasionStatics().langue == Language::none ||
         world().Time().game - t0 < kLeastCoverSeconds)
    co_await NextFrame();
  load->allowActivation = true;
  while (!load->done) co_await NextFrame();
  SetRotations(true);
  if (settingBoard) world().Destroy(*settingBoard);
  co_await GameSeconds(kCoverHold);
  FadeOffCover();
  if (saveCloudMaster) saveCloudMaster->SetEnabled(true);
}

Routine EntreScene::AutoCheckTime() {
  while (true) {
    // 2000 seconds is about 33 minutes, so during steady play a re-check comes within the one hour
    // that WrongTime in EntreSceneTime.h allows after `lastRealTime`.
    co_await RealSeconds(kAutoCheckEvery);
    timeCoro = false;
    StartRoutine(OnlyCheckTime());
  }
}

void EntreScene::ManualCheckTime() {
  // `timeCoro` is held by a running check, so repeated requests do not start a second one.
  if (!timeCoro) StartRoutine(OnlyCheckTime());
}

Routine EntreScene::OnlyCheckTime() {
  FlagHold running(*this, timeCoro);
  EntreSceneState& state = EntreStatics();
  // Time counts as wrong for the length of the check, until the clocks agree again.
  state.realTime = false;
  bool answered = false;
  co_await ClockTries(kPlayRecheck, answered);
  if (state.realTime) {
    // Kept because `lastRealTime` is overwritten before the day test below needs the old value.
    const platform::DateTime before = state.lastRealTime;
    const platform::DateTime beijing = BeijingNow();
    // The cards follow the UTC+8 day and the hill the device's day. On a device set to UTC, a
    // check at 15:30 and the next at 17:00 go from 23:30 to 01:00 in UTC+8: new cards are asked
    // for, but the hill is not reloaded.
    if (beijing.Date() > state.boardTime.Date()) {
      platform::Log("day 2");
      if (GetDataFromServer* client = ServerStatics().instance.get()) client->GetSixCard();
    }
    state.boardTime = beijing;
    state.lastRealTime = Platform().clock->LocalNow();
    if (before.Date() < state.lastRealTime.Date()) {
      BackToMyHill(true);
      if (saveCloudMaster) saveCloudMaster->object().SendMessage("CheckVisites");
    }
  }
  platform::Log(std::string("尝试与服务器沟通：") + (answered ? "True" : "False") + " 检查时间结果为：" +
                (state.realTime ? "True" : "False"));
}

void EntreScene::LoadThisScene(const std::string& sceneName, bool treeRoll) {
  StartRoutine(LoadOneScene(sceneName, treeRoll));
}

void EntreScene::BackToMyHill(bool treeRoll) {
  EntreStatics().neighbor = false;
  LoadThisScene(hillSceneName, treeRoll);
}

// `scene` is taken by value, because the routine runs on after the caller's string may be gone.
// The cover is held for `kCoverHold` both before and after the load, at least four seconds in all.
Routine EntreScene::LoadOneScene(std::string scene, bool treeRoll) {
  FlagHold loading(*this, EntreStatics().sceneloading);
  // Both pictures are hidden first, so that one left from an earlier change does not show beside
  // the chosen one.
  Show(tree_roll, false);
  Show(egret_roll, false);
  Show(black, true);
  if (treeRoll) {
    Show(tree_roll, true);
    for (const Ref<Object>& cover : befade) Show(cover, true);
    SetRotations(true);
  } else {
    Show(egret_roll, true);
  }
  co_await GameSeconds(kCoverHold);
  const std::shared_ptr<SceneLoad> load = world().LoadScene(scene);
  while (!load->done) co_await NextFrame();
  co_await GameSeconds(kCoverHold);
  FadeOffCover();
}

void EntreScene::WaitingOn() {
  platform::Log("waiting on");
  Show(waitingSign, true);
  // WaitingOff lowers the count without a lower bound, so an unmatched call can leave it negative;
  // a new wait then starts from zero.
  if (waitCount < 0) waitCount = 0;
  ++waitCount;
  Later("StopWaiting", kWaitingSignLimit, [this] { StopWaiting(); });
}

void EntreScene::WaitingOff() {
  Show(waitingSign, false);
  --waitCount;
}

void EntreScene::StopWaiting() {
  // At zero or below the wait has already ended, and the timer must not show the busy tip.
  if (waitCount <= 0) return;
  WaitingOff();
  Tip_Disposable::ShowMenucsv("c-server-busy");
}

void EntreScene::Quit() {
  if (Platform().quit) Platform().quit();
}

// Holds LoadScene back before activation and stills the cover until AllowEnterNextScene lets it go
// on.
void EntreScene::StopEnterNextScene() {
  SetRotations(false);
  EntreStatics().entre_nextScene = false;
}

void EntreScene::SetRotations(bool enabled) {
  for (const Ref<Object>& cover : befade)
    if (cover)
      if (Rotation* rotation = cover->Get<Rotation>()) rotation->SetEnabled(enabled);
}

void EntreScene::FadeOffCover() {
  if (black) black->SendMessage("FadeOff");
  // The egret's picture has no fade of its own; left shown it would lie over every panel of the hill.
  Show(egret_roll, false);
  for (const Ref<Object>& cover : befade)
    if (cover) cover->SendMessage("FadeOff");
}

}  // namespace knoll
