/*
 * Runs a cloud restore as one long routine: it fetches the sync info, decides whether the copy is
 * to be taken, fetches the save files, checks them, and rebuilds the two letter files from the
 * index inside the friends document. The exchange client writes its files into the cloud folder
 * and reports through tickets, which the routine polls. Letters come one at a time, from the plot
 * table or through the single reply slot of GetDataFromServer. The order matters: the folder is
 * emptied first, and the next scene loads only after WriteLetter has succeeded for both lists.
 */
#include "server/DownLoad.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "letters/DemandLetter.h"
#include "letters/DemandLetterState.h"
#include "platform/device/Log.h"
#include "platform/store/Csv.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Json.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/StoreError.h"
#include "server/CloudFiles.h"
#include "server/DownLoadState.h"
#include "server/ExchangeFile_Server.h"
#include "server/GetDataFromServer.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "server/UserInfoMaster.h"
#include "shell/EntreScene.h"
#include "shell/ReadPlot.h"
#include "shell/SaveFiles.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kInfoLooks = 5;
constexpr double kFileSpacing = 1;
// Counted from the first file's request, the wait is at most three spacings of 1 second plus 21
// looks of 1 second, about 24 game seconds.
constexpr int kFileLooks = 21;
constexpr const char* kDownloading = "downloading";

platform::Path InCloud(std::string_view name) {
  return Platform().dataDir / ExchangeFile_Server::kCloudFolder / name;
}

/// The values of a downloaded sealed document, or null when it does not open.
platform::Json OpenDownloaded(std::string_view name) {
  const std::string bytes = platform::ReadFileBytes(*Platform().files, InCloud(name));
  // No bytes gives the same null as a seal that does not open, so callers have one failure to test
  // for.
  if (bytes.empty()) return nullptr;
  try {
    return Platform().store->OpenBytes(bytes);
  } catch (const platform::StoreError&) {
    return nullptr;
  }
}

// Anything but an array under the key gives an empty list, and items that are not strings are
// dropped, so a malformed index yields fewer rows instead of an error.
std::vector<std::string> StringList(const platform::Json& document, const char* key) {
  std::vector<std::string> list;
  if (!document.is_object() || !document.contains(key) || !document[key].is_array()) return list;
  for (const platform::Json& item : document[key])
    if (item.is_string()) list.push_back(item.get<std::string>());
  return list;
}

/// The device that uploaded the copy is another one than this.
bool FromAnotherDevice(const platform::Json& info) {
  // Without a device id in the info the copy counts as this device's own, so the same hill is then
  // fetched only when mustdownload is set.
  if (!info.contains("Local") || !info["Local"].is_string()) {
    platform::Log("no localid");
    return false;
  }
  const std::string local = info["Local"].get<std::string>();
  const std::string mine = Platform().prefs->GetString("cloudLocalId", "");
  if (!mine.empty()) return local != mine;
  // With no stored id, the temp document's id decides and is stored for next time: info "B",
  // preference "", temp "A" stores "A" and returns true. With neither id, no difference can be
  // shown, so the answer is false.
  const std::string temp = TempSave::GetString("cloudLocalId", "");
  if (temp.empty()) return false;
  Platform().prefs->SetString("cloudLocalId", temp);
  return local != temp;
}

/// The branch that this hill's oldest tree chooses for a choice letter, "1" without the letter schedule.
std::string HillBranch(const std::string& id) {
  const DemandLetter* schedule = Statics<DemandLetterState>().instance.get();
  return schedule ? schedule->GetSheshenBranchInCsv(id) : "1";
}

// The exchange client reports a file as done but writes nothing when the server answers with empty
// data. A copy left from an earlier download would then pass the checks in DownloadCoro as a new
// one.
void EmptyCloudFolder() {
  platform::FileSystem& files = *Platform().files;
  const platform::Path folder = Platform().dataDir / ExchangeFile_Server::kCloudFolder;
  for (const std::string& name : files.ListFolder(folder)) files.RemoveFile(folder / name);
}

}  // namespace

void DownLoad::DownFiles(bool mustdownload) {
  StartRoutine(DownloadCoro(mustdownload));
}

Routine DownLoad::DownloadCoro(bool mustdownload) {
  DownLoadState& state = Statics<DownLoadState>();
  ExchangeFile_Server* client = FileExchange();
  if (!client) co_return;
  EmptyCloudFolder();
  // From here on every exit of the routine has to write "finish" again, as the mark lives in the
  // temp document and not in this object.
  TempSave::SetString(kDownloading, "ing");
  state.info = "";
  const ExchangeFile_Server::Ticket infoReply = client->Download_SaveFile(std::string(kSyncInfoName));
  for (int look = 0; look < kInfoLooks && infoReply->state == ExchangeFile_Server::State::wait; ++look)
    co_await GameSeconds(1);
  // Parsing without exceptions turns a bad or empty text into a value that is no object, so an
  // account with no cloud save ends in the branch below as well.
  const platform::Json info = platform::Json::parse(infoReply->record, nullptr, false);
  if (infoReply->state != ExchangeFile_Server::State::done || !info.is_object()) {
    TempSave::SetString(kDownloading, "finish");
    co_return;
  }
  if (info.contains("Date") && info["Date"].is_string())
    Platform().prefs->SetString("uploadDate", info["Date"].get<std::string>());
  // A different hill is fetched without further questions. The same hill is fetched when another
  // device uploaded it, or when mustdownload forces it.
  if (MD5::GetMD5Hash(EntreStatics().seed_id) == info.value("SaveFileId", std::string())) {
    platform::Log("同一座山");
    if (FromAnotherDevice(info)) {
      platform::Log("异地登陆，下载");
    } else {
      platform::Log("本地登陆，不下载");
      if (!mustdownload) {
        TempSave::SetString(kDownloading, "finish");
        co_return;
      }
    }
  }

  // Kept because the stored id is blanked while the files come down; both exits below put it back.
  const std::string accountId = PlayerAccount::Id();
  WaitingSign(true);
  state.save1_downloaded = false;
  std::vector<ExchangeFile_Server::Ticket> replies;
  for (std::size_t i = 0; i < std::size(kCloudFiles); ++i) {
    if (i > 0) co_await GameSeconds(kFileSpacing);
    // The client is looked up again after each pause, since it may be gone by then. A skipped
    // request leaves replies shorter than kCloudFiles, and the restore then stops as incomplete.
    if (ExchangeFile_Server* fetcher = FileExchange())
      replies.push_back(fetcher->Download_SaveFile(std::string(kCloudFiles[i])));
  }
  co_await GameSeconds(kFileSpacing);
  // No upload starts while the files come down.
  PlayerAccount::Set(PlayerAccount::playerCloudId, "");
  const auto pending = [&replies] {
    return std::any_of(replies.begin(), replies.end(),
                       [](const auto& r) { return r->state == ExchangeFile_Server::State::wait; });
  };
  for (int look = 0; look < kFileLooks && pending(); ++look) co_await GameSeconds(1);

  // Every file must have been answered and written, and the documents must open, before anything moves.
  const bool whole = replies.size() == std::size(kCloudFiles) &&
                     std::all_of(replies.begin(), replies.end(),
                                 [](const auto& r) { return r->state == ExchangeFile_Server::State::done; });
  const platform::Json main = OpenDownloaded(SaveFiles::kMain);
  // A missing friends document is accepted and simply gives no letters, but one that is present
  // must open.
  const bool friendsOpen = !Platform().files->Exists(InCloud(SaveFiles::kFriends)) ||
                           !OpenDownloaded(SaveFiles::kFriends).is_null();
  if (!whole || main.is_null() || !friendsOpen) {
    platform::Log("云存档下载不完整");
    TempSave::SetString(kDownloading, "finish");
    PlayerAccount::Set(PlayerAccount::playerCloudId, accountId);
    WaitingSign(false);
    Tip_Disposable::ShowMenucsv("c-server-busy");
    co_return;
  }

  // The letters are rebuilt from the index of the downloaded friends document.
  sheshen_branches.clear();
  if (main.contains("sheshen_branches") && main["sheshen_branches"].is_object())
    for (const auto& [id, branch] : main["sheshen_branches"].items())
      if (branch.is_string()) sheshen_branches[id] = branch.get<std::string>();
  const platform::Json friends = OpenDownloaded(SaveFiles::kFriends);
  lettre = StringList(friends, "lettre_index");
  lettre_test = StringList(friends, "lettre_test_index");
  co_await GetAllLettres(lettre, false);
  co_await GetAllLettres(lettre_test, true);
  platform::Log("finish download letters");
  // The first failure skips the second file, and a list without letters counts as written.
  finishDownloadLettre = WriteLetter(false) && WriteLetter(true);

  TempSave::SetString(kDownloading, "finish");
  WaitingSign(false);
  PlayerAccount::Set(PlayerAccount::playerCloudId, accountId);
  if (Platform().prefs->GetString("cloudLocalId", "").empty()) {
    Platform().prefs->SetString("cloudLocalId", Platform().random->Guid());
    platform::Log("增加本地识别id");
  }
  if (!finishDownloadLettre) {
    if (UserInfoMaster* panel = UserInfoStatics().instance.get()) panel->ChangeTip("c-server-busy");
    co_return;
  }
  UserInfoStatics().restoreFiles = false;
  if (EntreScene* entre = EntreStatics().instance.get()) entre->LoadThisScene("sync", true);
}

// The rows are completed in place through references, so the list must not grow or shrink while
// this runs. Row 0 is the heading and is skipped. Only the requested id gets the branch digit: for
// a branch letter "205" with branch "1" the text of "2051" is fetched, while the row still begins
// with "205".
Routine DownLoad::GetAllLettres(std::vector<std::string>& rows, bool prologue) {
  for (std::size_t k = 1; k < rows.size(); ++k) {
    std::string id = rows[k].substr(0, rows[k].find(','));
    std::string postId = id;
    if (IsBranchLetter(id, prologue)) {
      const auto found = sheshen_branches.find(id);
      const std::string kept = found == sheshen_branches.end() ? "" : found->second;
      const std::string branch = RebuiltBranch(
          kept, prologue, [&id] { return HillBranch(id); }, *Platform().random);
      if (prologue && branch == kept) platform::Log("支线剧情有存档 " + branch);
      postId += branch;
    }
    co_await DemandLetterFormServer(postId, rows[k]);
  }
}

Routine DownLoad::DemandLetterFormServer(std::string postId, std::string& row) {
  lettreCoro = true;
  const ReadPlot* plot = Statics<ReadPlotState>().instance.get();
  std::string text = plot ? plot->GetPlot(postId) : "";
  GetDataFromServer* client = ServerStatics().instance.get();
  // The server is asked only for a text the plot table does not have.
  if (text.empty() && client) {
    co_await NextFrame();
    client->GetNewLetter(postId);
    co_await NextFrame();
    GetDataFromServerState& published = ServerStatics();
    // The reply arrives in shared state, so the wait ends on a text, on the word that there is
    // none, or when the frame budget plus 2 is used up.
    for (int frames = 0; published.newLetter.empty() && !published.noLetter &&
                         frames < GetDataFromServer::normalWaitFrame + 2;
         ++frames)
      co_await NextFrame();
    if (!published.newLetter.empty()) {
      text = published.newLetter;
      // The slot is cleared once read; otherwise the next letter's wait would find this text and
      // end at once.
      published.newLetter = "";
      co_await NextFrame();
    }
  }
  // A text that never came still adds its cell, so one missing letter does not stop the rebuild.
  row += "," + CsvCell(text);
  lettreCoro = false;
}

bool DownLoad::WriteLetter(bool testLetter) {
  const std::vector<std::string>& rows = testLetter ? lettre_test : lettre;
  // A heading alone means there are no letters: no file is written, and this is no failure.
  if (rows.size() <= 1) return true;
  std::string bytes(platform::kUtf8ByteOrderMark);
  for (const std::string& row : rows) bytes += row + "\n";
  if (!platform::WriteFileBytes(*Platform().files, bytes, InCloud(testLetter ? "wedge.csv" : "letter.csv"))) {
    platform::Log("信件保存失败");
    return false;
  }
  platform::Log("全新的CSV信件保存成功！");
  return true;
}

}  // namespace knoll
