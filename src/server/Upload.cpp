/*
 * Sends the save files to the server one after another, once the sync info stored there has been
 * compared with this hill. UploadFiles starts the coroutine that checks, counts and sends; the
 * FinishUpload event then closes the upload, or the guard timer does when the event does not come.
 * The running flag, the counters and the wish to sign out are shared through UploadState.
 */
#include "server/Upload.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "platform/device/Log.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Json.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "server/CloudFiles.h"
#include "server/DiaryDraft.h"
#include "server/ExchangeFile_Server.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "server/UploadState.h"
#include "server/UserInfoMaster.h"
#include "shell/EntreScene.h"
#include "shell/SaveFiles.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr double kGuardSeconds = 30;
constexpr double kFileSpacing = 0.5;
constexpr int kInfoLooks = 5;
constexpr const char* kFailed = "上传失败，请重试。\nUpload failed, please try again.";

void RedrawPanel() {
  if (UserInfoMaster* panel = UserInfoStatics().instance.get()) panel->CheckState();
}

UploadState& State() {
  return Statics<UploadState>();
}

}  // namespace

void Upload::Created() {
  finished_ = State().FinishUpload.Subscribe([this] {
    // The timer goes first: left running, it could fire during the next upload and end that one as
    // failed.
    CancelLater("ErrorProtect");
    FinishUpload();
  });
}

void Upload::UploadFiles(bool mustUpload, bool logout) {
  // A call during an upload is dropped whole, its wish to sign out included.
  if (State().uploading) return;
  StartRoutine(UploadFilesCoro(mustUpload, logout));
}

bool Upload::FindFile(std::string_view fileFullName) {
  if (!Platform().files->Exists(Platform().dataDir / fileFullName)) return false;
  // Each call adds one, so a name asked for twice in one upload would be counted twice.
  ++State().needToBeUpload;
  return true;
}

Routine Upload::UploadFilesCoro(bool mustUpload, bool logout) {
  UploadState& state = State();
  ExchangeFile_Server* client = FileExchange();
  if (!client) co_return;
  // Set before the first wait, so that a second call is refused while the sync info is still being
  // fetched.
  state.uploading = true;
  state.uploadedFiles = 0;
  state.needToBeUpload = 0;
  if (!mustUpload) {
    const ExchangeFile_Server::Ticket info = client->Download_SaveFile(std::string(kSyncInfoName));
    for (int look = 0; look < kInfoLooks && info->state == ExchangeFile_Server::State::wait; ++look)
      co_await GameSeconds(1);
    if (info->state != ExchangeFile_Server::State::done) {
      // Sync info that did not arrive says nothing of the copy on the server, so nothing is overwritten.
      state.uploading = false;
      Tip_Disposable::Show(kFailed);
      RedrawPanel();
      co_return;
    }
    // Parsing without exceptions turns bad or empty text into a value that is no object, which is
    // taken as no copy to protect.
    const platform::Json cloud = platform::Json::parse(info->record, nullptr, false);
    if (!cloud.is_object()) {
      platform::Log("空,允许上传" + info->record);
    } else {
      if (cloud.contains("Date") && cloud["Date"].is_string())
        Platform().prefs->SetString("uploadDate", cloud["Date"].get<std::string>());
      // Sync info without a SaveFileId compares as "" and so counts as another hill.
      if (MD5::GetMD5Hash(EntreStatics().seed_id) != cloud.value("SaveFileId", std::string())) {
        platform::Log("非同一座山");
        state.uploading = false;
        platform::Log("禁止上传");
        PlayerAccount::Set(PlayerAccount::playerCloudId, "");
        PlayerAccount::Set(PlayerAccount::playerEmail, "");
        Tip_Disposable::Show("Not the same hill, no uploads allowed");
        RedrawPanel();
        co_return;
      }
      platform::Log("同一座山,允许上传");
      const TreeMasterState& trees = Statics<TreeMasterState>();
      // With 12 trees in the cloud and none here the upload stops; with 0 in the cloud it goes on.
      // Trees not yet loaded stop it whatever the cloud says, and a sign-out skips the whole test.
      if (!logout && (!trees.loaded || (cloud.value("TreeAmount", 0) > 0 && trees.all_my_trees.empty()))) {
        // The upload stays marked as running, so that nothing uploads again in this run.
        Tip_Disposable::ShowMenucsv("t_abnormalTreeAmount");
        co_return;
      }
    }
  }
  WaitingSign(true);
  state.uploading = true;
  Later("ErrorProtect", kGuardSeconds, [this] { ErrorProtect(); });
  // The letter indexes are saved before the files are looked up, so that they belong to this
  // upload.
  SaveLetterIndex();
  if (logout) SaveDiary_ForMoveHill();
  co_await NextFrame();
  // Every file is counted before the first goes, so that no early reply can finish the upload.
  std::vector<std::string> files;
  for (std::string_view name : kCloudFiles)
    if (FindFile(name)) files.emplace_back(name);
  // Set only after the checks have passed, so a refused upload leaves no sign-out pending.
  state.logoutifuploaded = logout;
  for (std::size_t i = 0; i < files.size(); ++i) {
    // Three files start at 0, 0.5 and 1 second; the exchange is looked up anew each time, as it
    // may have gone during the wait.
    if (i > 0) co_await GameSeconds(kFileSpacing);
    if (ExchangeFile_Server* sender = FileExchange()) sender->Upload_SaveFile(files[i]);
  }
}

void Upload::FinishUpload() {
  UploadState& state = State();
  state.uploading = false;
  if (!state.logoutifuploaded) {
    // The panel shows the day of the upload just made.
    RedrawPanel();
    return;
  }
  state.logoutifuploaded = false;
  PlayerAccount::Forget();
  if (UserInfoMaster* panel = UserInfoStatics().instance.get()) panel->FreshUserId();
  Tip_Disposable::Show("上传成功！\nUpload successful!");
}

void Upload::ErrorProtect() {
  UploadState& state = State();
  // When the upload has already ended there is nothing to undo, and no failure is shown.
  if (!state.uploading) return;
  state.uploading = false;
  // A sign-out that did not reach the server keeps the account, so that nothing is lost.
  state.logoutifuploaded = false;
  WaitingSign(false);
  Tip_Disposable::Show(kFailed);
  RedrawPanel();
}

void Upload::SaveLetterIndex() {
  platform::SaveStore& store = *Platform().store;
  platform::FileSystem& files = *Platform().files;
  // Rebuilds one index from its letter file. When LetterIndex yields nothing the stored key is
  // deleted, so that no outdated index stays in the friends document; the list in memory keeps its
  // last value.
  const auto write = [&](const char* file, const char* key, bool prologue, std::vector<std::string>& kept) {
    const auto index = LetterIndex(platform::ReadFileBytes(files, Platform().dataDir / file), prologue);
    if (index) {
      kept = *index;
      store.Save(key, *index, SaveFiles::kFriends);
    } else if (store.KeyExists(key, SaveFiles::kFriends)) {
      store.DeleteKey(key, SaveFiles::kFriends);
    }
  };
  write("letter.csv", "lettre_index", false, lettre_index);
  write("wedge.csv", "lettre_test_index", true, lettre_test_index);
}

}  // namespace knoll
