/*
 * Runs the exchange of hills between players. CheckVisites starts Prepare, which may share the own
 * hill and then sets allow_visit, without which VisitNeighbor refuses. Visit tries ids from
 * FindNeighbor until CheckNeighborIfValid accepts a download; TakeHill then publishes that hill in
 * SaveCloudMasterState, and the "Neighbor" scene is loaded. The share file serves both directions:
 * it holds the own hill while sharing and the visited one after TakeHill. Lists of neighbours,
 * visits and blocked ids are kept as text in the friends file and the preferences.
 */
#include "neighbours/SaveCloudMaster.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "neighbours/ChangeSeedDataState.h"
#include "neighbours/HostDailyRead.h"
#include "neighbours/NeighbourChance.h"
#include "neighbours/NeighbourHill.h"
#include "neighbours/NeighbourLists.h"
#include "neighbours/PetalGifts.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/Travel.h"
#include "neighbours/TravelState.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/CloudController.h"
#include "server/ExchangeFile_Server.h"
#include "server/PlayerAccount.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/SaveFiles.h"
#include "shell/SettingMasterState.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr double kFirstWait = 5;
constexpr double kAfterShare = 1;
constexpr int kShareDraws = 2000;
constexpr int kLeastBigTrees = 4;
constexpr int kNeighbourOdds = 10;
constexpr int kNewIdBelow = 3;
constexpr double kTryGap = 0.5;
constexpr const char* kNeighbourKey = "allneighborid";
constexpr const char* kOldNeighbourPref = "neighborid";
constexpr const char* kVisitDateKey = "last_visit_neighbor_date";
constexpr const char* kVisitedKey = "last_visited_id";
constexpr const char* kForbidKey = "forbid_id";
constexpr const char* kShareInfoKey = "share_info";
constexpr const char* kClearDateKey = "guestdatacleardate";
constexpr const char* kUploadDateKey = "uploadDate";
constexpr double kFirstUploadSeconds = 25;

platform::PreferenceStore& Prefs() {
  return *Platform().prefs;
}

// A failed write is only logged, so a full or locked store does not break off the visit that asked
// for it.
void SetPref(const char* key, const std::string& value) {
  try {
    Prefs().SetString(key, value);
  } catch (const std::exception& error) {
    platform::Log(std::string("偏好写入失败: ") + error.what());
  }
}

// May be null, so callers test it; after a wait they fetch it again.
ExchangeFile_Server* Exchange() {
  return Statics<ExchangeFile_ServerState>().instance.get();
}

void DeleteShareFile() {
  try {
    Platform().store->DeleteFile(SaveCloudMaster::shareFile);
  } catch (const std::exception& error) {
    platform::Log(std::string("分享存档删除失败: ") + error.what());
  }
}

EntreScene* Entre() {
  return EntreStatics().instance.get();
}

}  // namespace

std::string TodayText() {
  // The day comes from the start-up state's last real time, so the visit, share and petal dates
  // are all compared on one clock.
  return BasicMethod::DateToString(EntreStatics().lastRealTime);
}

void SaveCloudMaster::Started() {
  SaveCloudMasterState& published = SaveCloudStatics();
  // A second instance switches itself off before it publishes anything, so the shared state keeps
  // pointing to the first.
  if (published.instance && published.instance.get() != this) {
    SetEnabled(false);
    return;
  }
  published.instance = this;
  // The start-up controller tells this component of each new local day that a clock check finds.
  if (EntreScene* entre = Entre()) entre->saveCloudMaster = this;
  // Published before CheckVisites, whose routines share and upload under this id.
  published.seed_id = EntreStatics().seed_id;
  last_share_info = TempSave::GetString(kShareInfoKey, "");
  platform::SaveStore& store = *Platform().store;
  try {
    // The mark comes from an earlier start that could not read the friends file. It is deleted so
    // that the file is set aside once, not at every start.
    if (SaveFiles::RepairAsked(store, SaveFiles::kRepairFriends)) {
      store.DeleteFile(SaveFiles::kRepairFriends);
      SaveFiles::SetAside(store, friendsFile);
    }
    // The answer does not matter: the lookup makes the store open the file, and an exception is
    // taken as damage.
    store.KeyExists("notexitthiskey", friendsFile);
  } catch (const std::exception&) {
    // The damaged file is not touched in this run. The mark asks the next start to set it aside,
    // and the game quits; the visits are not prepared in either case.
    try {
      SaveFiles::AskRepair(store, SaveFiles::kRepairFriends);
    } catch (const std::exception& error) {
      platform::Log(std::string("修复标记写入失败: ") + error.what());
    }
    platform::Log("存档2损坏，下次进入时删除");
    if (Platform().quit) Platform().quit();
    return;
  }
  CheckVisites();
}

void SaveCloudMaster::Destroyed() {
  SaveCloudMasterState& published = SaveCloudStatics();
  // A switched-off second instance must not withdraw the first one when it goes.
  if (published.instance.get() == this) published.instance = nullptr;
}

bool SaveCloudMaster::Received(std::string_view message) {
  if (message != "CheckVisites") return false;
  CheckVisites();
  return true;
}

void SaveCloudMaster::CheckVisites() {
  // With a wrong clock neither routine starts, as both decide by dates.
  if (EntreScene::WrongTime()) return;
  StartRoutine(Prepare());
  StartRoutine(CloudUpdate());
}

Routine SaveCloudMaster::CloudUpdate() {
  if (PlayerAccount::Email().empty()) co_return;
  // Whether an upload is due is asked only after the wait, so the date and time used are those of
  // that moment.
  co_await GameSeconds(kFirstUploadSeconds);
  if (CloudUploadDue(Prefs().GetString(kUploadDateKey, ""), EntreStatics().boardTime))
    CloudController::UploadFiles(false, false);
}

// Leaves allow_visit as it was when the game is busy, sharing is off or the hill is too young. A
// player without a name, or whose share is not allowed now, may visit without sharing. The rest
// get a small chance to share first.
Routine SaveCloudMaster::Prepare() {
  co_await GameSeconds(kFirstWait);
  const TreeMasterState& trees = Statics<TreeMasterState>();
  // Five big trees are enough, or fewer when there is an oldest tree.
  const bool oldEnough = trees.loaded && (trees.bigTree > kLeastBigTrees || trees.oldestTree != nullptr);
  if (EntreStatics().busy || !Statics<SettingMasterState>().hill_sharing || !oldEnough) co_return;
  SaveCloudMasterState& published = SaveCloudStatics();
  // Must be set before AllowUpDownLoadMyHill, which compares it with the info of the last upload.
  published.share_info = TodayText() + ";blank";
  // The file may still hold a hill visited earlier, which TakeHill writes to the same place.
  DeleteShareFile();
  if (Statics<ChangeSeedDataState>().player_name.empty() || !AllowUpDownLoadMyHill()) {
    published.allow_visit = true;
    co_return;
  }
  const platform::DateTime cleared = BasicMethod::StringToDate(TempSave::GetString(kClearDateKey, "")).Date();
  const platform::DateTime today = EntreStatics().lastRealTime.Date();
  // Runs for a record last emptied yesterday or the day before, not for one emptied today. It is
  // awaited before the upload below, because that can empty the guest record.
  if (cleared == today.AddDays(-1) || cleared == today.AddDays(-2)) co_await HostDailyRead(*this);
  // The draw is 0 to 1999, so the chance grows with the hill: with 9 big trees the values 0 to 9
  // pass, ten in 2000.
  if (NeighbourChance().Integer(0, kShareDraws) <= trees.bigTree) {
    PrepareMyShare_Hill();
    Upload_MyShareHill(true);
    co_await GameSeconds(kAfterShare);
  }
  published.allow_visit = true;
}

bool SaveCloudMaster::AllowUpDownLoadMyHill() const {
  return AllowShare(SaveCloudStatics().share_info, last_share_info);
}

void SaveCloudMaster::PrepareMyShare_Hill() {
  platform::SaveStore& store = *Platform().store;
  SaveCloudMasterState& published = SaveCloudStatics();
  try {
    // Starts from an empty file, so that no diary or flowers of an earlier share or a visited hill
    // remain beside the new keys.
    store.DeleteFile(shareFile);
    store.Save("neighbor_langue", static_cast<int>(Statics<LocalizasionState>().langue), shareFile);
    store.Save("neighbor_name", Statics<ChangeSeedDataState>().player_name, shareFile);
    store.Save("neighbor_id", published.seed_id, shareFile);
    store.Put("neighbor_trees", TreeListJson(Statics<TreeMasterState>().all_my_trees), shareFile);
    published.share_info = TodayText() + ";blank";
    // The flowers are shared as they are saved.
    const platform::Json flowers = store.Get("all_flowers", saveFile);
    if (flowers.is_array() && !flowers.empty()) store.Put("neighbor_flowers", flowers, shareFile);
  } catch (const std::exception& error) {
    platform::Log(std::string("分享准备失败: ") + error.what());
  }
}

// Adds to the share file, so it must come after PrepareMyShare_Hill, which deletes that file and
// sets share_info back to blank. Index 3 makes share_info today's date followed by ";3", which
// AllowShare can tell from the blank one.
void SaveCloudMaster::PrepareMyShare_Diary(const std::string& date, const std::string& diary,
                                           int diaryIndex) {
  // Only an index above 0 needs a text; with index 0 an empty diary is still written.
  if (diaryIndex > 0 && diary.empty()) return;
  platform::SaveStore& store = *Platform().store;
  try {
    store.Save("sharedDiary_date", date, shareFile);
    store.Save("sharedDiary", diary, shareFile);
    store.Save("like", 0, shareFile);
    SaveCloudStatics().share_info = TodayText() + ";" + std::to_string(diaryIndex);
  } catch (const std::exception& error) {
    platform::Log(std::string("日记分享失败: ") + error.what());
  }
}

// Noting share_info as the last one, in memory and in the temporary save, is what lets
// AllowUpDownLoadMyHill judge the next share, also after a restart. Passing false skips that
// check.
void SaveCloudMaster::Upload_MyShareHill(bool checkIfAllowUpload) {
  if (checkIfAllowUpload && !AllowUpDownLoadMyHill()) return;
  const SaveCloudMasterState& published = SaveCloudStatics();
  last_share_info = published.share_info;
  TempSave::SetString(kShareInfoKey, published.share_info);
  if (ExchangeFile_Server* exchange = Exchange()) exchange->UpLoadVisiteHill(published.seed_id);
  UpdateBlankGuestData(false);
}

void SaveCloudMaster::UpdateBlankGuestData(bool mustUpload) {
  // Asked before the upload date is written below, since OwnPetalMarkDue is false from then on.
  const bool petals = OwnPetalMarkDue();
  // When the record was already emptied today, it is not emptied again. A due petal mark then goes
  // through MarkOwnPetalDay, which downloads the record and keeps its contents.
  if (!mustUpload && !BasicMethod::NewDay(TempSave::GetString(kClearDateKey, ""), false)) {
    if (petals) StartRoutine(MarkOwnPetalDay(false));
    return;
  }
  // The record is emptied before the petal mark goes in, in one write, so that visits already paid for
  // never come back with it.
  const std::string today = TodayText();
  TempSave::SetString(kClearDateKey, today);
  if (petals) Prefs().SetString(kUploadPetalDateKey, today);
  const std::string record = petals ? HostPetalRecord(SaveCloudStatics().seed_id, today).dump() : "";
  if (ExchangeFile_Server* exchange = Exchange())
    exchange->UpLoadGuestData(SaveCloudStatics().seed_id, record);
}

void SaveCloudMaster::VisitNeighbor() {
  // coro_visit is true while a visit runs, so a second press gets the tip and no second search
  // starts.
  if (!SaveCloudStatics().allow_visit || coro_visit) {
    Tip_Disposable::ShowMenucsv("t-hillnotprepared");
    return;
  }
  StartRoutine(Visit());
}

Routine SaveCloudMaster::Visit() {
  coro_visit = true;
  if (EntreScene* entre = Entre()) entre->WaitingOn();
  bool found = false;
  const double start = world().Time().game;
  // Both limits are looked at only between tries, so a download under way is not cut short and a
  // search can last longer than kVisitSeconds.
  for (int tries = 0; tries < kVisitTries && world().Time().game - start <= kVisitSeconds; ++tries) {
    ExchangeFile_Server* exchange = Exchange();
    if (!exchange) break;
    co_await NextFrame();
    // Each try asks for a new id, as the last one failed or its hill was refused.
    const ExchangeFile_Server::Ticket hill = exchange->DownLoadVisiteHill(FindNeighbor(), false);
    co_await Answered(hill);
    if (hill->state == ExchangeFile_Server::State::done) {
      // Acceptance already stores the hill through TakeHill, so neighbor_id is set before the
      // guest record is asked for below.
      if (CheckNeighborIfValid(hill->record)) {
        found = true;
        break;
      }
      platform::Log("访问失败");
      if (EntreScene* entre = Entre()) entre->WaitingOff();
    }
    co_await GameSeconds(kTryGap);
  }
  // The guest record read belongs to the hill found, and is only asked for when there is one.
  if (found) StartGuestInfo(*this);
  co_await GameSeconds(1);
  if (EntreScene* entre = Entre()) entre->WaitingOff();
  if (found) {
    if (EntreScene* entre = Entre()) entre->LoadThisScene("Neighbor", false);
  } else {
    Tip_Disposable::ShowMenucsv("t-novisitavailable");
  }
  // Reached on both outcomes, since each break only leaves the loop; without it no further visit
  // could start.
  coro_visit = false;
}

// The draw is 0 to 9: 3 and above, seven in ten, picks a listed neighbour, and the rest leave the
// id empty. An empty id, one seen today or a blocked one is replaced by a random one. The visit is
// asked about without noting it, because nothing has been downloaded yet.
std::string SaveCloudMaster::FindNeighbor() const {
  const std::vector<std::string> ids = SplitIds(GetAllNeighborId());
  platform::Random& random = NeighbourChance();
  std::string id;
  if (!ids.empty() && random.Integer(0, kNeighbourOdds) >= kNewIdBelow)
    id = ids[static_cast<std::size_t>(random.Integer(0, static_cast<int>(ids.size())))];
  if (id.empty() || HaveVisitedToday(id, false) || HaveForbidden(id)) id = random.Guid();
  return id;
}

// Refuses unreadable or incomplete data, the own hill, a hill seen today and a blocked one. Only a
// hill that passes all of these changes the published state.
bool SaveCloudMaster::CheckNeighborIfValid(const std::string& document) {
  std::optional<NeighbourHill> hill;
  try {
    hill = ReadShare(Platform().store->OpenBytes(document));
  } catch (const std::exception& error) {
    platform::Log(std::string("无效的访问数据: ") + error.what());
    return false;
  }
  if (!hill) {
    platform::Log("访问数据不全");
    return false;
  }
  // Tested before the visit is noted, so the own id does not enter today's list.
  if (hill->id == SaveCloudStatics().seed_id) return false;
  // A hill seen today is noted before the block list is asked, so that a blocked hill counts as seen too.
  if (HaveVisitedToday(hill->id, true)) {
    platform::Log("已访问");
    return false;
  }
  if (HaveForbidden(hill->id)) return false;
  TakeHill(*hill, document);
  return true;
}

void SaveCloudMaster::TakeHill(const NeighbourHill& hill, const std::string& document) {
  SaveCloudMasterState& published = SaveCloudStatics();
  published.neighbor_id = hill.id;
  published.neighbor_trees = hill.trees;
  published.neighbor_flowers = hill.flowers;
  published.neighbor_name = hill.name;
  published.neighbor_langue = hill.langue;
  // Without a diary both texts are emptied, or the diary of the hill visited before would show on
  // this one.
  published.sharedDiary = hill.hasDiary ? hill.diary : "";
  published.sharedDiary_date = hill.hasDiary ? hill.diaryDate : "";
  Statics<ShowNeighborDiaryState>().showDiary = false;
  // Replaces the own share in that file; ClearOutDateHill counts on finding the visited hill
  // there.
  ExchangeFile_Server::ByteSaveFile(document, shareFile, "");
  const std::string list = GetAllNeighborId();
  if (!list.empty()) SaveAllNeighborId(RemoveFirstCopy(list, hill.id));
}

// Works on the hill that TakeHill stored, and so uploads under neighbor_id, not seed_id. Once the
// trees are gone a second call ends at the first check, and a failure on the way prevents the
// upload.
void SaveCloudMaster::ClearOutDateHill() {
  platform::SaveStore& store = *Platform().store;
  try {
    if (!store.KeyExists("neighbor_trees", shareFile)) return;
    store.DeleteKey("neighbor_trees", shareFile);
    if (store.KeyExists("sharedDiary", shareFile)) store.DeleteKey("sharedDiary", shareFile);
  } catch (const std::exception& error) {
    platform::Log(std::string("无法清除过期的山: ") + error.what());
    return;
  }
  if (ExchangeFile_Server* exchange = Exchange()) exchange->UpLoadVisiteHill(SaveCloudStatics().neighbor_id);
}

std::string SaveCloudMaster::GetAllNeighborId() {
  platform::SaveStore& store = *Platform().store;
  try {
    if (store.KeyExists(kNeighbourKey, friendsFile))
      return store.Load<std::string>(kNeighbourKey, friendsFile);
    // The list once lay in the preferences. It is copied over even when empty, so the key exists
    // afterwards and the old place is not read again.
    const std::string old = Prefs().GetString(kOldNeighbourPref, "");
    store.Save(kNeighbourKey, old, friendsFile);
    platform::Log("更换邻居存储位");
    return old;
  } catch (const std::exception& error) {
    platform::Log(std::string("邻居读取失败: ") + error.what());
    return "";
  }
}

void SaveCloudMaster::SaveAllNeighborId(const std::string& ids) {
  try {
    Platform().store->Save(kNeighbourKey, ids, friendsFile);
  } catch (const std::exception& error) {
    platform::Log(std::string("邻居保存失败: ") + error.what());
  }
}

void SaveCloudMaster::AddNeighborId(const std::string& newid) {
  if (!IsHillId(newid)) return;
  const std::string list = GetAllNeighborId();
  const std::string added = AddNeighbour(list, newid);
  // Writes only when AddNeighbour changed the list.
  if (added != list) SaveAllNeighborId(added);
}

bool SaveCloudMaster::IsNeighbor(const std::string& newid) {
  return IsListed(GetAllNeighborId(), newid);
}

// The visited list counts only for the day stored beside it. With "B" seen today, noting "A"
// stores "A;B"; on a new day the first noted id replaces the old list. An id already listed is not
// added again.
bool SaveCloudMaster::HaveVisitedToday(const std::string& _id, bool note) {
  // An empty id counts as seen, so it is refused like a repeated visit.
  if (_id.empty()) return true;
  const std::string today = TodayText();
  if (Prefs().GetString(kVisitDateKey, "") == today) {
    const std::string visited = Prefs().GetString(kVisitedKey, "");
    if (IsListed(visited, _id)) return true;
    if (note) SetPref(kVisitedKey, _id + ";" + visited);
    return false;
  }
  if (note) {
    SetPref(kVisitDateKey, today);
    SetPref(kVisitedKey, _id);
  }
  return false;
}

bool SaveCloudMaster::HaveForbidden(const std::string& _id) {
  const std::string forbid = Prefs().GetString(kForbidKey, std::string(kNoForbidden));
  // kNoForbidden stands for a list with no entries and is ruled out first, so it is not searched
  // as if it held ids.
  if (forbid == kNoForbidden || !IsListed(forbid, _id)) return false;
  platform::Log("已屏蔽该id");
  return true;
}

void SaveCloudMaster::AddForbidden(const std::string& _id) {
  const std::string forbid = Prefs().GetString(kForbidKey, std::string(kNoForbidden));
  const std::string added = AddForbiddenTo(forbid, _id);
  // An unchanged list needs neither a write nor a log line.
  if (added == forbid) return;
  SetPref(kForbidKey, added);
  platform::Log("屏蔽" + _id);
}

}  // namespace knoll
