#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class ExchangeFile_Server;

/// What the client of the file exchanges publishes for the run.
struct ExchangeFile_ServerState {
  Ref<ExchangeFile_Server> instance;
};

/// The client of the file-shaped exchanges with the game server: shared hills, guest records, the word
/// list and cloud files. Its transports share six places, so that no more calls than that are in flight.
///
/// Every exchange hands its caller a result of its own, so that a later exchange never gives its record to
/// an earlier caller. A caller polls it once per frame until it leaves `wait`.
class ExchangeFile_Server : public Component {
 public:
  enum class State { wait = 0, done = 1, error = 2 };
  using StateCallback = std::function<void(State)>;
  using TextCallback = std::function<void(const std::string&)>;

  /// What one exchange came to: `done` with the record it brought (a hill's document as bytes, a data
  /// record's JSON text, "" when the server had none), else `error` once it is over.
  struct Result {
    State state = State::wait;
    std::string record;
  };
  using Ticket = std::shared_ptr<const Result>;

  static constexpr int kPlaces = 6;
  /// Names of the files this client writes into the data folder.
  static constexpr std::string_view kWordListFile = "pbc.txt";
  static constexpr std::string_view kCloudFolder = "cloud";

  /// The frame budget of the exchanges: the client's own until it starts, then the shared one.
  int normalWaitFrame = 1000;
  /// Calls holding a place.
  int internet_occupy = 0;

  void Started() override;
  void Destroyed() override;

  Routine GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData);
  Routine HttpPost(std::string uri, std::string bePostJson, StateCallback dataState, TextCallback jsonData);

  // Files of the data folder, by their names within it.
  /// The whole file, or nothing when it is not there or cannot be read.
  static std::optional<std::string> FileToByte(std::string_view fileFullName);
  /// The Base64 of the whole file; "" when it is not there or cannot be read.
  static std::string FileToString(std::string_view fileFullName);
  /// Makes `folder`/`fileName` hold exactly these bytes, making the folder when missing; an empty folder is
  /// the data folder itself.
  static bool ByteSaveFile(std::string_view pReadByte, std::string_view fileName, std::string_view folder);
  /// Writes the bytes of a Base64 text; false when it is not Base64 or the write fails.
  static bool StringSaveFile(std::string_view content, std::string_view fileFullName,
                             std::string_view folder);

  /// Shares the document "Hill.hlf" under the id; a missing document is sent as an empty record.
  Ticket UpLoadVisiteHill(const std::string& id);
  /// Stores a data record under the id; "" empties it.
  Ticket UpLoadGuestData(const std::string& id, const std::string& guestJs);
  /// Reads the data record of the id when `guestData`, else the shared hill of the id. A hill arrives as the
  /// bytes of its document and is not written anywhere: its caller decides whether it is fit to keep.
  Ticket DownLoadVisiteHill(const std::string& neighbor_id, bool guestData);
  /// Fetches the word list into "pbc.txt", as it arrives.
  Routine DownLoadPbcCoro();

  /// Uploads one cloud file under the stored account. When the server has taken the last file of the
  /// upload, the sync info follows, and once that is taken too the upload is finished.
  Ticket Upload_SaveFile(const std::string& fileFULLName);
  /// Uploads the sync info; the day is stored as "uploadDate" once the server has taken it.
  Ticket Upload_SyncInfo(const std::string& _id, const std::string& _pwd);
  /// Downloads one cloud file into "cloud/", or the sync info into `DownLoad.info` for the name "info".
  Ticket Download_SaveFile(const std::string& fileFULLName);

 private:
  using Slot = std::shared_ptr<Result>;
  /// Posts a record to a path of the server and waits for its outcome within the budget. The result stays
  /// `wait` when nothing came in time; `text` receives the reply of a done call or an error word.
  Routine PostAndWait(const char* path, std::string body, Slot outcome, std::shared_ptr<std::string> text);

  Routine DownLoadVisiteHill_coro(std::string neighbor_id, Slot result);
  Routine DownLoadGuestData_coro(std::string id, Slot result);
  Routine Upload_SaveFile_Coro(std::string fileFULLName, Slot result);
  Routine Upload_SyncInfo_Coro(std::string id, std::string pwd, Slot result);
  Routine Download_SaveFile_coro(std::string fileFULLName, Slot result);
};

/// Waits, from the next frame on, until the server has answered an exchange.
Routine Answered(ExchangeFile_Server::Ticket ticket);

}  // namespace knoll
