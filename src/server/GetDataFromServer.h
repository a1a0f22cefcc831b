#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/store/DateTime.h"
#include "server/wire/Records.h"

namespace knoll {

class GetDataFromServer;

/// What the client of the day's data publishes for the run. Each result is written in one step, so a reader
/// polling it never sees half of one.
struct GetDataFromServerState {
  Ref<GetDataFromServer> instance;
  /// The server clock: Day and Time "n" while a request runs or after it timed out, "x" after an error reply.
  Clock realClock{"n", "n"};
  /// The six tree species of the day; none until they arrive.
  std::optional<std::vector<int>> sixTreeSpecies;
  /// The result of the last hour-card request: none while it runs or after a failure, [-7] after an error.
  std::optional<std::vector<int>> treeSpecies;
  int weatherNum = -6;
  std::string latesdVersion = "999";
  std::string todayAnnounce;
  std::string todayMRFsay;
  std::string newLetter;
  bool noLetter = false;
  std::string seedsInfo;
  /// A check of the stored account succeeded in this run, or an anonymous account was just made.
  bool storedAccountValid = false;
  /// A successful e-mail login downloads the cloud save; cleared for the next login only.
  bool defautDownloadSavefile = true;
};

GetDataFromServerState& ServerStatics();

/// The game's client for the data of the day: the server clock, the day's tree species, hour cards, the
/// weather number, the latest version, the seed depots, the announcement and the merchant's line, letters,
/// the seed exchange and the presence ping. Each request is a routine on this component that publishes its
/// result for others to poll.
class GetDataFromServer : public Component {
 public:
  enum class State { wait = 0, done = 1, error = 2, fail = 3 };
  enum class Dialog { today = 0, random = 1, defaulte = 2 };

  using StateCallback = std::function<void(State)>;
  using TextCallback = std::function<void(const std::string&)>;
  using SpeciesCallback = std::function<void(std::optional<std::vector<int>>)>;

  /// The frame budget of a request: the only time limit it has.
  static constexpr int normalWaitFrame = 2000;
  /// At most this many text-table fetches run at once.
  static constexpr int kMaxMessageFetches = 15;

  // Developer settings (scene data).
  bool test = false;
  int annouce_test_id = 99;
  int mrf_test_id = 99;
  int mrf_ads_index_max = 25;

  // One-at-a-time flags, each set while its routine runs.
  bool getcardCoro = false, sixCoro = false, clockCoro = false, adsCoro = false, annCoro = false,
       actCoro = false, weaCoro = false, verCoro = false, letterCoro = false;
  /// Text-table fetches running.
  int messCoro = 0;

  void Created() override;

  // Transports. Each reports the outcome, then the text, from inside its own step.
  Routine GetRequest(std::string uri, StateCallback dataState, TextCallback jsonData);
  Routine HttpPost(std::string uri, std::string bePostJson, StateCallback dataState, TextCallback jsonData);
  /// Fetches one entry of the server text table, up to five tries; `messageJs` receives its text, or
  /// "error" after an error reply, and is not called when nothing arrives.
  Routine GetMessage(std::string uri, std::string id, TextCallback messageJs);

  /// The error word names this error, whatever quotes and whitespace either carries.
  static bool CompareErrorInfo(std::string_view errorInfo, std::string_view content);

  // Requests of the day.
  void Checks();
  void SendId(const std::string& originString);
  void ClockData();
  Routine GetClock(std::function<void(Clock)> clockData);
  void GetSixCard();
  Routine SixCard();
  void GetCard(const std::vector<platform::DateTime>& date, const std::vector<int>& hours);
  Routine GetCards(std::string bePostJson, SpeciesCallback index);
  Routine GetWeather(std::string id);
  Routine GetVersion(std::string id);
  Routine GetMaxSeedDepot();
  void GetTodayMessage();
  Routine CheckNewAnnounce();
  Routine GetAnnounce(std::string id);
  /// Queued: waits for an earlier call to end, at most the frame budget.
  Routine GetAnnounceString(int _id, TextCallback got_js);
  Routine GetAds();
  void GetNewLetter(const std::string& id);
  Routine GetLetter(std::string id);
  void ExchangeSeed(int deport_id, const std::string& seedinfo);
  Routine ExchangeSeeds(std::string bePostJson);

  // Accounts. Register, BuyerAutoRegister and Login refuse to start while another account request runs.
  bool regCoro = false;
  /// Binds an e-mail and the digest of its password to the stored account; false when refused.
  bool Register(const std::string& email, const std::string& hpwd);
  void BuyerAutoRegister();
  void Login(const std::string& email, const std::string& id, const std::string& hpassword, bool login_check);
  /// Sends a prepared body to forget_pwd when `sendEmailCode`, else to change_pwd.
  void ChangePwd(std::string js, bool sendEmailCode, std::string newPwdHash);
  Routine RegisterCoro(std::string email, std::string hpwd);
  Routine BuyerAutoRegisterCoro();
  Routine LogInCoro(std::string email, std::string id, std::string hpassword, bool login_check);
  Routine ChangePwdCoro(std::string js, bool sendEmailCode, std::string newPwdHash);

  /// The year text followed by the device's month and day, two digits each.
  static std::string DateToString(const std::string& year);

 private:
  /// Fetches one text-table entry and waits for its text within the budget. The holder stays "" when
  /// nothing came in time and reads "error" after an error reply.
  Routine FetchEntry(std::string branch, std::string id, std::shared_ptr<std::string> holder);
  /// "messages", the language part when asked, then "/" and the branch, as a full address.
  static std::string BranchUrl(const std::string& branch, bool withLanguage);
};

}  // namespace knoll
