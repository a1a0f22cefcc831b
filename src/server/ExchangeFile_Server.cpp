/*
 * Exchanges files and text records with the game server and gives callers a ticket to poll. A
 * ticket method creates the result, starts a routine and returns; the routine posts through
 * PostAndWait, which runs HttpPost beside a frame budget. Downloads wait on a private result and
 * touch the ticket only after the reply has been read, so a ticket that says done already has its
 * record. Save files travel as Base64, the sync info as the text itself. UploadState counts the
 * files of one upload, and the last one taken sends the sync info.
 */
#include "server/ExchangeFile_Server.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "platform/device/Log.h"
#include "platform/store/Base64.h"
#include "platform/store/FileSystem.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "server/DownLoadState.h"
#include "server/GetDataFromServer.h"
#include "server/ServerReply.h"
#include "server/SyncInfo.h"
#include "server/UploadState.h"
#include "server/wire/Records.h"
#include "shell/BasicMethod.h"
#include "shell/EntreScene.h"
#include "shell/EntreSceneState.h"
#include "shell/Held.h"
#include "shell/SaveFiles.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kWordListTries = 2;
constexpr std::string_view kSyncInfoName = "info";
constexpr std::string_view kMainName = "Save1.hlf";
constexpr const char* kCloudIdKey = "playerCloudId";
constexpr const char* kCodeKey = "playerHCode";
constexpr const char* kDeviceIdKey = "cloudLocalId";
constexpr const char* kUploadDateKey = "uploadDate";

// Without a preference store this gives "", which the account checks treat like an account that
// was never entered.
std::string Preference(const char* key) {
  platform::PreferenceStore* prefs = Platform().prefs;
  return prefs == nullptr ? std::string() : prefs->GetString(key);
}

void SetPreference(const char* key, std::string_view value) {
  platform::PreferenceStore* prefs = Platform().prefs;
  if (prefs == nullptr) return;
  // A failed write is logged and dropped here, so it does not break off the routine that was
  // storing the value.
  try {
    prefs->SetString(key, value);
  } catch (const std::exception& error) {
    platform::Log(std::string("偏好写入失败: ") + error.what());
  }
}

/// The path of a file of the data folder, or of a folder within it.
platform::Path InDataFolder(std::string_view folder, std::string_view name) {
  platform::Path path = Platform().dataDir;
  if (!folder.empty()) path /= std::string(folder);
  return path / std::string(name);
}

/// The device id, made once when first needed.
std::string DeviceId() {
  std::string id = Preference(kDeviceIdKey);
  // Without a random source the id stays "" and nothing is stored, so a later call can still make
  // one.
  if (id.empty() && Platform().random != nullptr) {
    id = Platform().random->Guid();
    SetPreference(kDeviceIdKey, id);
  }
  return id;
}

std::optional<int> KnownTreeCount() {
  const TreeMasterState& trees = Statics<TreeMasterState>();
  // Before the trees are loaded the count is unknown, which must not be reported as a hill with 0
  // trees.
  if (!trees.loaded) return std::nullopt;
  return static_cast<int>(trees.all_my_trees.size());
}

void HideWaitingSign() {
  if (EntreScene* entre = EntreStatics().instance.get()) entre->WaitingOff();
}

}  // namespace

void ExchangeFile_Server::Started() {
  ExchangeFile_ServerState& published = Statics<ExchangeFile_ServerState>();
  // The first instance stays the published one; a later one switches itself off and leaves the
  // shared state alone.
  if (published.instance && published.instance.get() != this) {
    SetEnabled(false);
    return;
  }
  published.instance = this;
  normalWaitFrame = GetDataFromServer::normalWaitFrame;
}

void ExchangeFile_Server::Destroyed() {
  ExchangeFile_ServerState& published = Statics<ExchangeFile_ServerState>();
  // A switched-off duplicate also ends up here, and must not withdraw the instance that is in use.
  if (published.instance.get() == this) published.instance = nullptr;
}

Routine ExchangeFile_Server::GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData) {
  while (internet_occupy >= kPlaces) co_await NextFrame();
  // Nothing suspends between the loop's last look at the count and this line, so no other routine
  // can take the same place in between. The hold lives in the routine's frame and so spans the
  // whole awaited call.
  CountHold place(*this, internet_occupy);
  co_await ReportedGet<State>(std::move(uri), std::move(dataState), std::move(jsonData));
}

Routine ExchangeFile_Server::HttpPost(std::string uri, std::string bePostJson, StateCallback dataState,
                                      TextCallback jsonData) {
  while (internet_occupy >= kPlaces) co_await NextFrame();
  CountHold place(*this, internet_occupy);
  // A call that did not complete is an error here: this client knows no failure of its own.
  co_await ReportedPost<State>(std::move(uri), std::move(bePostJson), State::error, std::move(dataState),
                               std::move(jsonData));
}

std::optional<std::string> ExchangeFile_Server::FileToByte(std::string_view fileFullName) {
  platform::FileSystem* files = Platform().files;
  if (files == nullptr) return std::nullopt;
  platform::FileContents contents = files->ReadFile(InDataFolder("", fileFullName));
  if (contents.error) return std::nullopt;
  return std::move(contents.bytes);
}

// A missing file and an empty one both come out as "". Upload_SaveFile_Coro takes that as a
// failure, while UpLoadVisiteHill sends it as an empty record.
std::string ExchangeFile_Server::FileToString(std::string_view fileFullName) {
  const std::optional<std::string> bytes = FileToByte(fileFullName);
  return bytes ? platform::Base64Encode(*bytes) : std::string();
}

bool ExchangeFile_Server::ByteSaveFile(std::string_view pReadByte, std::string_view fileName,
                                       std::string_view folder) {
  platform::FileSystem* files = Platform().files;
  if (files == nullptr) return false;
  // MakeFolders gives a true value when it fails, so the write is tried only once the folder is
  // there.
  if (!folder.empty() && files->MakeFolders(InDataFolder("", folder))) return false;
  return platform::WriteFileBytes(*files, pReadByte, InDataFolder(folder, fileName));
}

bool ExchangeFile_Server::StringSaveFile(std::string_view content, std::string_view fileFullName,
                                         std::string_view folder) {
  // The text is decoded in full first, so one that is not Base64 leaves an existing file as it
  // was.
  const std::optional<std::string> bytes = platform::Base64Decode(content);
  return bytes && ByteSaveFile(*bytes, fileFullName, folder);
}

Routine ExchangeFile_Server::PostAndWait(const char* path, std::string body, Slot outcome,
                                         std::shared_ptr<std::string> text) {
  outcome->state = State::wait;
  // The post is started, not awaited, so that the frame budget below can end the wait without it.
  // Its callbacks own their targets through shared pointers, because a reply may come after this
  // routine and its caller have finished. Frames that the post spends queuing for a place count
  // against the budget too.
  StartRoutine(HttpPost(
      ServerUrl(path), std::move(body), [outcome](State state) { outcome->state = state; },
      [text](const std::string& reply) { *text = reply; }));
  const std::function<bool()> waiting = [outcome] { return outcome->state == State::wait; };
  co_await FramesWhile(waiting, normalWaitFrame);
}

ExchangeFile_Server::Ticket ExchangeFile_Server::UpLoadVisiteHill(const std::string& id) {
  auto result = std::make_shared<Result>();
  // The document is read at the time of the call, so changes made to it while the post is under
  // way are not part of this upload.
  const Visite_Insert body{id, FileToString(SaveFiles::kShare)};
  StartRoutine(PostAndWait("visit/insert", WriteRecord(body), result, std::make_shared<std::string>()));
  return result;
}

ExchangeFile_Server::Ticket ExchangeFile_Server::UpLoadGuestData(const std::string& id,
                                                                 const std::string& guestJs) {
  auto result = std::make_shared<Result>();
  const Visite_Insert body{id, guestJs};
  StartRoutine(PostAndWait("data/insert", WriteRecord(body), result, std::make_shared<std::string>()));
  return result;
}

ExchangeFile_Server::Ticket ExchangeFile_Server::DownLoadVisiteHill(const std::string& neighbor_id,
                                                                    bool guestData) {
  auto result = std::make_shared<Result>();
  if (guestData) {
    StartRoutine(DownLoadGuestData_coro(neighbor_id, result));
  } else {
    StartRoutine(DownLoadVisiteHill_coro(neighbor_id, result));
  }
  return result;
}

Routine ExchangeFile_Server::DownLoadVisiteHill_coro(std::string neighbor_id, Slot result) {
  // The post reports into its own result, not the ticket; otherwise the caller could see done
  // before the record has been decoded.
  auto call = std::make_shared<Result>();
  auto text = std::make_shared<std::string>();
  std::string body = WriteRecord(NeighborId{neighbor_id});
  co_await PostAndWait("visit/read", std::move(body), call, text);
  if (call->state == State::error && IsErrorWord(*text)) Tip_Disposable::Show(*text);
  std::optional<std::string> bytes;
  if (call->state == State::done) {
    const auto read = ReadRecord<Visite_Read>(*text);
    if (read && read->Record && !read->Record->empty()) bytes = platform::Base64Decode(*read->Record);
  }
  // An empty hill is an error, unlike an empty guest record, since there would be no document to
  // open.
  if (bytes && !bytes->empty()) {
    result->record = std::move(*bytes);
    result->state = State::done;
  } else {
    result->state = State::error;
  }
}

Routine ExchangeFile_Server::DownLoadGuestData_coro(std::string id, Slot result) {
  auto call = std::make_shared<Result>();
  auto text = std::make_shared<std::string>();
  std::string body = WriteRecord(NeighborId{id});
  co_await PostAndWait("data/read", std::move(body), call, text);
  // The server's "null" means that it holds no data for this id. That is a valid answer, so the
  // ticket becomes done with an empty record.
  if (call->state == State::done && *text == "null") {
    result->state = State::done;
    co_return;
  }
  const auto read = call->state == State::done ? ReadRecord<Visite_Read>(*text) : std::nullopt;
  if (read && read->Record) {
    result->record = *read->Record;
    result->state = State::done;
  } else {
    // An error, no answer in time, or a reply that is no record: nothing was read.
    result->state = State::error;
  }
}

Routine ExchangeFile_Server::DownLoadPbcCoro() {
  auto text = std::make_shared<std::string>();
  for (int tries = 0; text->empty() && tries < kWordListTries; ++tries) {
    // Each try has a state of its own, so a late outcome of the first cannot end the wait of the
    // second.
    auto state = std::make_shared<State>(State::wait);
    StartRoutine(GetRequest(
        ServerUrl("anti-words/"), [state](State s) { *state = s; },
        [text](const std::string& reply) { *text = reply; }));
    const std::function<bool()> waiting = [state] { return *state == State::wait; };
    co_await FramesWhile(waiting, normalWaitFrame);
    // An error ends the routine without a second try; another round follows only when no text has
    // come.
    if (*state == State::error) co_return;
    if (*state == State::done) {
      const auto reply = ReadRecord<WordListReply>(*text);
      // The list arrives as Base64. An empty one is not written, so the word list already in the
      // data folder stays.
      if (reply && reply->Words && !reply->Words->empty()) StringSaveFile(*reply->Words, kWordListFile, "");
    }
    co_await GameSeconds(1);
  }
}

ExchangeFile_Server::Ticket ExchangeFile_Server::Upload_SaveFile(const std::string& fileFULLName) {
  auto result = std::make_shared<Result>();
  StartRoutine(Upload_SaveFile_Coro(fileFULLName, result));
  return result;
}

Routine ExchangeFile_Server::Upload_SaveFile_Coro(std::string fileFULLName, Slot result) {
  // The account is read once, before any wait, and also used for the sync info, so both go to the
  // same account even if the preferences change meanwhile.
  const std::string id = Preference(kCloudIdKey);
  const std::string code = Preference(kCodeKey);
  std::string data = id.empty() || code.empty() ? std::string() : FileToString(fileFULLName);
  // A missing account and an unreadable or empty file both end here, before anything is posted or
  // counted.
  if (data.empty()) {
    result->state = State::error;
    co_return;
  }
  auto call = std::make_shared<Result>();
  std::string body = WriteRecord(Cloud_Upload{std::move(data), fileFULLName, id, code});
  auto reply = std::make_shared<std::string>();
  co_await PostAndWait("cloud/upload", std::move(body), call, reply);
  if (call->state != State::done) {
    // The upload's own guard reports the failure.
    result->state = State::error;
    co_return;
  }
  // The ticket speaks for this one file, so it is settled before the sync info is sent.
  result->state = State::done;
  UploadState& upload = Statics<UploadState>();
  // With 3 files needed, the first two see 1 < 3 and 2 < 3 and stop here; the third sees 3 < 3
  // fail and goes on to the sync info. Files are counted as the server takes them, in whatever
  // order that happens.
  if (++upload.uploadedFiles < upload.needToBeUpload) co_return;
  // Reset before the wait below, so that the next upload counts from 0 even when the sync info
  // fails.
  upload.uploadedFiles = 0;
  auto info = std::make_shared<Result>();
  co_await Upload_SyncInfo_Coro(id, code, info);
  // Only a copy whose sync info the server has taken is finished; otherwise the guard reports it.
  if (info->state != State::done) co_return;
  Statics<UploadState>().FinishUpload.Raise();
  HideWaitingSign();
}

ExchangeFile_Server::Ticket ExchangeFile_Server::Upload_SyncInfo(const std::string& _id,
                                                                 const std::string& _pwd) {
  auto result = std::make_shared<Result>();
  StartRoutine(Upload_SyncInfo_Coro(_id, _pwd, result));
  return result;
}

Routine ExchangeFile_Server::Upload_SyncInfo_Coro(std::string id, std::string pwd, Slot result) {
  const EntreSceneState& entre = EntreStatics();
  std::string info = SyncInfoText(entre.seed_id, entre.boardTime, DeviceId(), KnownTreeCount());
  if (id.empty() || pwd.empty()) {
    result->state = State::error;
    co_return;
  }
  // The day is taken before the wait, so the date stored later is that of the info sent, even if
  // boardTime has moved on.
  const std::string day = BasicMethod::DateToString(entre.boardTime);
  std::string body = WriteRecord(Cloud_Upload{std::move(info), std::string(kSyncInfoName), id, pwd});
  auto reply = std::make_shared<std::string>();
  co_await PostAndWait("cloud/upload", std::move(body), result, reply);
  if (result->state == State::done) {
    SetPreference(kUploadDateKey, day);
  } else {
    // No answer within the budget leaves the result at wait, so it is turned into an error here.
    result->state = State::error;
  }
}

ExchangeFile_Server::Ticket ExchangeFile_Server::Download_SaveFile(const std::string& fileFULLName) {
  auto result = std::make_shared<Result>();
  StartRoutine(Download_SaveFile_coro(fileFULLName, result));
  return result;
}

Routine ExchangeFile_Server::Download_SaveFile_coro(std::string fileFULLName, Slot result) {
  auto call = std::make_shared<Result>();
  auto text = std::make_shared<std::string>();
  std::string body = WriteRecord(Cloud_Download{fileFULLName, Preference(kCloudIdKey), Preference(kCodeKey)});
  co_await PostAndWait("cloud/download", std::move(body), call, text);
  // Error is the default, and each early return below relies on it. No wait follows, so a polling
  // routine sees only the final state and not this one in passing.
  result->state = State::error;
  if (call->state == State::error && IsErrorWord(*text)) {
    // Only the server's own word says that the account is wrong; a lost connection says nothing of it.
    platform::Log("云存档信息有误");
    // With the code cleared, Upload_SaveFile_Coro refuses to send anything until a code is stored
    // again.
    SetPreference(kCodeKey, "");
    Tip_Disposable::ShowMenucsv("c-tip-wrong");
    co_return;
  }
  // The stored code is kept here, so the same account can be tried again later.
  if (call->state != State::done) {
    Tip_Disposable::ShowMenucsv("c-server-busy");
    co_return;
  }
  const auto read = ReadRecord<Cloud_Read>(*text);
  if (!read || !read->Data) co_return;
  const std::string& data = *read->Data;
  if (data.empty()) {
    // The server holds no such file: an answer, though it brings nothing.
    result->state = State::done;
    co_return;
  }
  // The sync info is handed over as text in the ticket and the shared state, and no file is
  // written for it.
  if (fileFULLName == kSyncInfoName) {
    Statics<DownLoadState>().info = data;
    result->record = data;
    result->state = State::done;
    co_return;
  }
  // A text that is not Base64 or a failed write leaves the ticket at error, so done means that the
  // file is in the cloud folder or that the server had none.
  if (!StringSaveFile(data, fileFULLName, kCloudFolder)) co_return;
  if (fileFULLName == kMainName) Statics<DownLoadState>().save1_downloaded = true;
  result->state = State::done;
}

// The state is looked at only after a frame has passed, so even a settled ticket costs one frame.
// The ticket is held by value, which keeps the result alive during the wait.
Routine Answered(ExchangeFile_Server::Ticket ticket) {
  do co_await NextFrame();
  while (ticket->state == ExchangeFile_Server::State::wait);
}

}  // namespace knoll
