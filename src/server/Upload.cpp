#include "server/Upload.h"

#include "engine/Object.h"
#include "engine/Services.h"
#include "garden/GardenState.h"
#include "platform/device/Log.h"
#include "platform/store/Base64.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Json.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/SaveStore.h"
#include "server/CloudFiles.h"
#include "server/CloudState.h"
#include "server/DiaryDraft.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "server/UserInfoMaster.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/SaveFiles.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr double kGuardSeconds = 30;
constexpr double kFileSpacing = 0.5;
constexpr int kInfoLooks = 5;
constexpr const char* kFailed = "上传失败，请重试。\nUpload failed, please try again.";

void Waiting(bool on) {
  if (EntreScene* entre = EntreStatics().instance.get()) {
    if (on) {
      entre->WaitingOn();
    } else {
      entre->WaitingOff();
    }
  }
}

void RedrawPanel() {
  if (UserInfoMaster* panel = UserInfoStatics().instance.get()) panel->CheckState();
}

}  // namespace

void Upload::UploadFiles(bool mustUpload, bool logout) {
  if (CloudStatics().uploading) return;
  StartRoutine(UploadFilesCoro(mustUpload, logout));
}

bool Upload::FindFile(std::string_view fileFullName) {
  if (!Platform().files->Exists(Platform().dataDir / fileFullName)) return false;
  ++CloudStatics().needToBeUpload;
  return true;
}

Routine Upload::UploadFilesCoro(bool mustUpload, bool logout) {
  CloudState& state = CloudStatics();
  state.uploading = true;
  state.uploadedFiles = 0;
  state.needToBeUpload = 0;
  state.info = "";
  if (!mustUpload) {
    auto info = std::make_shared<CloudReply>();
    StartRoutine(FetchCloudFile(*this, std::string(kSyncInfoName), info));
    for (int look = 0; look < kInfoLooks && info->outcome == CloudReply::Outcome::waiting; ++look)
      co_await GameSeconds(1);
    if (info->outcome != CloudReply::Outcome::done) {
      // Sync info that did not arrive says nothing of the copy on the server, so nothing is overwritten.
      state.uploading = false;
      Tip_Disposable::Show(kFailed);
      RedrawPanel();
      co_return;
    }
    state.info = info->data;
    const platform::Json cloud = platform::Json::parse(info->data, nullptr, false);
    if (!cloud.is_object()) {
      platform::Log("空,允许上传" + info->data);
    } else {
      if (cloud.contains("Date") && cloud["Date"].is_string())
        Platform().prefs->SetString("uploadDate", cloud["Date"].get<std::string>());
      const std::string hill = cloud.value("SaveFileId", std::string());
      if (MD5::GetMD5Hash(EntreStatics().seed_id) != hill) {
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
      if (!logout) {
        const int cloudTrees = cloud.value("TreeAmount", 0);
        const TreeMasterState& trees = Statics<TreeMasterState>();
        if (!trees.loaded || (cloudTrees > 0 && trees.all_my_trees.empty())) {
          // The upload stays marked as running, so that nothing uploads again in this run.
          Tip_Disposable::ShowMenucsv("t_abnormalTreeAmount");
          co_return;
        }
      }
    }
  }
  Waiting(true);
  state.uploading = true;
  Later("ErrorProtect", kGuardSeconds, [this] { ErrorProtect(); });
  SaveLetterIndex();
  if (logout) SaveDiary_ForMoveHill();
  co_await NextFrame();
  // Every file is counted before the first goes, so that no early reply can finish the upload.
  std::vector<std::string> files;
  for (std::string_view name : kCloudFiles)
    if (FindFile(name)) files.emplace_back(name);
  state.logoutifuploaded = logout;
  StartRoutine(SendFiles(std::move(files)));
}

Routine Upload::SendFiles(std::vector<std::string> files) {
  CloudState& state = CloudStatics();
  std::vector<std::shared_ptr<CloudReply>> replies;
  for (std::size_t i = 0; i < files.size(); ++i) {
    if (i > 0) co_await GameSeconds(kFileSpacing);
    const std::string bytes = platform::ReadFileBytes(*Platform().files, Platform().dataDir / files[i]);
    auto reply = std::make_shared<CloudReply>();
    if (bytes.empty()) {
      reply->outcome = CloudReply::Outcome::failed;
    } else {
      StartRoutine(SendCloudFile(*this, files[i], platform::Base64Encode(bytes), reply));
    }
    replies.push_back(reply);
  }
  const auto pending = [&replies] {
    return std::any_of(replies.begin(), replies.end(),
                       [](const auto& r) { return r->outcome == CloudReply::Outcome::waiting; });
  };
  while (pending()) co_await NextFrame();
  for (const auto& reply : replies)
    if (reply->outcome != CloudReply::Outcome::done) co_return;  // the guard reports the failure
  state.uploadedFiles = state.needToBeUpload;
  const std::optional<int> trees = Statics<TreeMasterState>().loaded
                                       ? std::optional<int>(static_cast<int>(Statics<TreeMasterState>().all_my_trees.size()))
                                       : std::nullopt;
  const std::string day = BasicMethod::DateToString(EntreStatics().boardTime);
  auto info = std::make_shared<CloudReply>();
  co_await SendCloudFile(*this, std::string(kSyncInfoName), SyncInfoText(EntreStatics().seed_id, day, DeviceId(), trees),
                         info);
  if (info->outcome != CloudReply::Outcome::done) co_return;
  Platform().prefs->SetString("uploadDate", day);
  state.uploadedFiles = 0;
  FinishUpload();
  CancelLater("ErrorProtect");
  Waiting(false);
}

void Upload::FinishUpload() {
  CloudState& state = CloudStatics();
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
  CloudState& state = CloudStatics();
  if (!state.uploading) return;
  state.uploading = false;
  state.logoutifuploaded = false;
  Waiting(false);
  Tip_Disposable::Show(kFailed);
  RedrawPanel();
}

void Upload::SaveLetterIndex() {
  platform::SaveStore& store = *Platform().store;
  platform::FileSystem& files = *Platform().files;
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
