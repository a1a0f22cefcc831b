#include "server/CloudFiles.h"

#include <algorithm>
#include <array>

#include "engine/Object.h"
#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/Csv.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "server/ExchangeFile_Server.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "server/ServerReply.h"
#include "server/wire/Records.h"
#include "engine/World.h"

namespace knoll {
namespace {

constexpr std::array<std::string_view, 4> kMainStoryLetters{"20011", "20012", "20013", "20022"};

/// The file exchange lives with the start-up controller for the whole run.
ExchangeFile_Server* FileClient(World& world) {
  for (ExchangeFile_Server* client : world.FindAll<ExchangeFile_Server>())
    if (client->IsEnabled()) return client;
  return nullptr;
}

/// Posts through the file exchange and waits within its budget; what came back is handed to `read`.
Routine Exchange(World& world, std::string path, std::string body, std::shared_ptr<CloudReply> reply,
                 std::function<void(ExchangeFile_Server::State, const std::string&)> read) {
  ExchangeFile_Server* client = FileClient(world);
  if (!client) {
    reply->outcome = CloudReply::Outcome::failed;
    co_return;
  }
  struct Got {
    ExchangeFile_Server::State state = ExchangeFile_Server::State::wait;
    std::string text;
    bool texted = false;
  };
  auto got = std::make_shared<Got>();
  const int budget = client->normalWaitFrame;
  client->StartRoutine(client->HttpPost(
      ServerUrl(path), std::move(body), [got](ExchangeFile_Server::State state) { got->state = state; },
      [got](const std::string& text) {
        got->text = text;
        got->texted = true;
      }));
  const std::function<bool()> waiting = [got] { return got->state == ExchangeFile_Server::State::wait; };
  co_await FramesWhile(waiting, budget);
  if (got->state == ExchangeFile_Server::State::error) {
    // Only the server's own error word refuses; a call that never completed carries no word.
    reply->outcome = got->texted && IsErrorWord(got->text) ? CloudReply::Outcome::refused : CloudReply::Outcome::failed;
    co_return;
  }
  if (got->state != ExchangeFile_Server::State::done) {
    reply->outcome = CloudReply::Outcome::failed;
    co_return;
  }
  read(got->state, got->text);
}

}  // namespace

Routine SendCloudFile(Component& owner, std::string fileName, std::string data, std::shared_ptr<CloudReply> reply) {
  const Cloud_Upload body{std::move(data), fileName, PlayerAccount::Id(), PlayerAccount::Code()};
  const std::function<void(ExchangeFile_Server::State, const std::string&)> read =
      [reply](ExchangeFile_Server::State, const std::string&) { reply->outcome = CloudReply::Outcome::done; };
  co_await Exchange(owner.world(), "cloud/upload", WriteRecord(body), reply, read);
}

Routine FetchCloudFile(Component& owner, std::string fileName, std::shared_ptr<CloudReply> reply) {
  const Cloud_Download body{fileName, PlayerAccount::Id(), PlayerAccount::Code()};
  const std::function<void(ExchangeFile_Server::State, const std::string&)> read =
      [reply](ExchangeFile_Server::State, const std::string& text) {
        const auto file = ReadRecord<Cloud_Read>(text);
        if (!file) {
          reply->outcome = CloudReply::Outcome::failed;
          return;
        }
        reply->data = file->Data.value_or("");
        reply->outcome = CloudReply::Outcome::done;
      };
  co_await Exchange(owner.world(), "cloud/download", WriteRecord(body), reply, read);
  if (reply->outcome == CloudReply::Outcome::refused) {
    platform::Log("云存档信息有误");
    PlayerAccount::Set(PlayerAccount::playerHCode, "");
  }
}

std::string SyncInfoText(std::string_view seedId, std::string_view day, std::string_view deviceId,
                         std::optional<int> treeAmount) {
  platform::Json info = platform::Json::object();
  info["SaveFileId"] = MD5::GetMD5Hash(seedId);
  info["Date"] = std::string(day);
  info["Local"] = std::string(deviceId);
  if (treeAmount) info["TreeAmount"] = *treeAmount;
  return info.dump();
}

std::optional<std::vector<std::string>> LetterIndex(std::string_view csvText, bool prologue) {
  const std::vector<platform::CsvRow> rows = platform::ParseCsv(csvText);
  if (rows.empty()) return std::nullopt;
  std::vector<std::string> index{"id,date,text"};
  // The first row is the header.
  for (std::size_t k = 1; k < rows.size(); ++k) {
    std::string id = rows[k].empty() ? "" : rows[k][0];
    if (prologue && id.starts_with("11")) {
      id = id.substr(2);
      if (!id.empty() && id[0] != '1') id.erase(1, 1);
    }
    index.push_back(id + "," + (rows[k].size() > 1 ? rows[k][1] : ""));
  }
  return index;
}

bool IsBranchLetter(std::string_view id, bool prologue) {
  if (!id.starts_with('2')) return false;
  return prologue || std::find(kMainStoryLetters.begin(), kMainStoryLetters.end(), id) == kMainStoryLetters.end();
}

std::string CsvCell(std::string_view text) {
  std::string cell;
  for (char c : text) {
    cell += c;
    if (c == '"') cell += '"';
  }
  if (cell.find_first_of(",\"\r\n") != std::string::npos) cell = "\"" + cell + "\"";
  return cell;
}

std::string DeviceId() {
  platform::PreferenceStore& prefs = *Platform().prefs;
  std::string id = prefs.GetString("cloudLocalId", "");
  if (id.empty()) {
    id = Platform().random->Guid();
    prefs.SetString("cloudLocalId", id);
    platform::Log("增加本地识别id");
  }
  return id;
}

}  // namespace knoll
