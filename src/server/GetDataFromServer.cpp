/*
 * Fetches the game's online data of the day and publishes the results in shared state, chiefly the
 * record that ServerStatics returns, where other code polls them. The plain methods only start
 * routines. A routine sends its request, waits frame by frame until its holder changes or the
 * budget of normalWaitFrame is spent, then parses the text and writes the result. Text-table
 * entries go through FetchEntry and GetMessage, while the clock, the cards and the seed exchange
 * call the transports directly. Many routines hold a flag of their own, and a second call that
 * finds it set ends at once.
 */
#include "server/GetDataFromServer.h"

#include <fmt/format.h>

#include "engine/Services.h"
#include "engine/World.h"
#include "neighbours/ChangeSeedDataState.h"
#include "platform/device/Log.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Json.h"
#include "platform/store/Random.h"
#include "server/RecordHelpers.h"
#include "server/ServerReply.h"
#include "server/ShowAnnounceState.h"
#include "shell/EntreSceneState.h"
#include "shell/Held.h"
#include "shell/Localizasion.h"
#include "shell/TempSave.h"

namespace knoll {
namespace {

constexpr int kSixCardTries = 10;
constexpr int kSeedExchangeTries = 6;
constexpr int kAdsPasses = 5;
// Published as a one-element list, so a reader of treeSpecies can tell an error reply from the
// empty optional left by a failed or timed-out request.
constexpr int kErrorCard = -7;
/// Below this the server's depot count is taken for a slip.
constexpr int kLeastDepots = 10;
constexpr const char* kVersionEntry = "1510";
constexpr const char* kDepotEntry = "999";
// Entry 3 of the announce branch holds the id of the current announcement and entry 1 its text.
// CheckNewAnnounce reads the id first to decide whether the text is needed.
constexpr int kAnnounceIdEntry = 3;
constexpr const char* kCurrentAnnounceEntry = "1";
constexpr const char* kUsedAnnounceKey = "usedAnnouceId";
constexpr const char* kUsedDatedAnnounceKey = "usedAnnouceId_temp";

/// A holder and a state for one transport call, shared with its callbacks so that a late reply lands in
/// them and never in a routine that has ended.
struct Exchange {
  // If this still reads wait once the frame budget is spent, the request timed out; no other value
  // marks that case.
  GetDataFromServer::State state = GetDataFromServer::State::wait;
  std::string text;
};

// Retry loops take a new exchange for each try, so an answer to an abandoned try cannot change the
// state of the next one.
std::shared_ptr<Exchange> NewExchange() {
  return std::make_shared<Exchange>();
}
GetDataFromServer::StateCallback StateInto(const std::shared_ptr<Exchange>& exchange) {
  return [exchange](GetDataFromServer::State state) { exchange->state = state; };
}
GetDataFromServer::TextCallback TextInto(const std::shared_ptr<Exchange>& exchange) {
  return [exchange](const std::string& text) { exchange->text = text; };
}
bool Waiting(const std::shared_ptr<Exchange>& exchange) {
  return exchange->state == GetDataFromServer::State::wait;
}

}  // namespace

GetDataFromServerState& ServerStatics() {
  return Statics<GetDataFromServerState>();
}

void GetDataFromServer::Created() {
  GetDataFromServerState& state = ServerStatics();
  // When an instance is already registered, the newcomer disables itself and leaves the pointer
  // alone.
  if (state.instance) {
    SetEnabled(false);
    return;
  }
  state.instance = this;
  if (test) platform::Log("【Server测试！！！】");
}

// Only month and day come from the device clock; the year is the caller's text. On 7 March, "2024"
// gives "20240307" and "2020" gives "20200307".
std::string GetDataFromServer::DateToString(const std::string& year) {
  const platform::DateTime now = Platform().clock->LocalNow();
  return fmt::format("{}{:02}{:02}", year, now.Month(), now.Day());
}

// The closing slash is needed because GetMessage appends the escaped entry id directly: branch ads
// without a language part and id 1510 end in messages/ads/1510.
std::string GetDataFromServer::BranchUrl(const std::string& branch, bool withLanguage) {
  const std::string language = withLanguage ? LocalizasionStatics().message_local : "";
  return ServerUrl("messages" + language + "/" + branch + "/");
}

void GetDataFromServer::Checks() {
  const std::string year = std::to_string(Platform().clock->LocalNow().Year());
  // The weather id is the full date with two zeros added, so 7 March 2024 asks for entry
  // 2024030700.
  StartRoutine(GetWeather(DateToString(year) + "00"));
  StartRoutine(GetVersion(kVersionEntry));
  SendId(EntreStatics().seed_id);
  StartRoutine(GetMaxSeedDepot());
}

void GetDataFromServer::SendId(const std::string& originString) {
  StartRoutine(GetRequest(
      ServerUrl("stats/" + EscapePathSegment(originString)), [](State) {}, [](const std::string&) {}));
}

void GetDataFromServer::ClockData() {
  StartRoutine(GetClock([](Clock clock) { ServerStatics().realClock = std::move(clock); }));
}

Routine GetDataFromServer::GetClock(std::function<void(Clock)> clockData) {
  if (clockCoro) co_return;
  FlagHold running(*this, clockCoro);
  // Reset before the request goes out, because a timeout or an unreadable reply never calls
  // clockData and must leave "n" behind, not an old time.
  ServerStatics().realClock = Clock{"n", "n"};
  auto exchange = NewExchange();
  StartRoutine(GetRequest(ServerUrl("clock/"), StateInto(exchange), TextInto(exchange)));
  int frames = 0;
  const std::function<bool()> waiting = [exchange] { return Waiting(exchange); };
  co_await FramesWhile(waiting, normalWaitFrame, &frames);
  platform::Log("本次连接服务器用时：" + std::to_string(frames));
  if (exchange->state == State::error) {
    clockData(Clock{"x", "x"});
  } else if (exchange->state == State::done) {
    // A reply that is no clock is no result, as if nothing had come.
    const auto clock = ReadRecord<Clock>(exchange->text);
    if (clock && clock->Day && clock->Time) clockData(*clock);
  }
  // The flag stays set for this extra second, so a call made right after an answer is dropped as
  // well.
  co_await GameSeconds(1);
}

// The old species must be cleared first, since SixCard keeps asking only while none are published.
// If a SixCard is already running, the new one ends at its flag and the running one carries on.
void GetDataFromServer::GetSixCard() {
  ServerStatics().sixTreeSpecies.reset();
  StartRoutine(SixCard());
}

Routine GetDataFromServer::SixCard() {
  if (sixCoro) co_return;
  FlagHold running(*this, sixCoro);
  GetDataFromServerState& published = ServerStatics();
  for (int tries = 0; !published.sixTreeSpecies && tries < kSixCardTries; ++tries) {
    auto exchange = NewExchange();
    StartRoutine(GetRequest(ServerUrl("cards/"), StateInto(exchange), TextInto(exchange)));
    const std::function<bool()> waiting = [exchange] { return Waiting(exchange); };
    co_await FramesWhile(waiting, normalWaitFrame);
    // An error reply gives up at once; a timeout or an unreadable reply leads to another try after
    // a second.
    if (exchange->state == State::error) co_return;
    if (exchange->state == State::done) {
      const auto index = ReadRecord<TreeIndex>(exchange->text);
      if (index && index->IDs) published.sixTreeSpecies = index->IDs;
    }
    co_await GameSeconds(1);
  }
}

void GetDataFromServer::GetCard(const std::vector<platform::DateTime>& date, const std::vector<int>& hours) {
  const CardTime body = MakeCardTime(date, hours);
  if (body.Time && !body.Time->empty())
    platform::Log("从服务器领取卡片：" + body.Time->front().Day.value_or("") + " " +
                  std::to_string(body.Time->front().Hour));
  StartRoutine(GetCards(WriteRecord(body), [](std::optional<std::vector<int>> species) {
    ServerStatics().treeSpecies = std::move(species);
  }));
}

Routine GetDataFromServer::GetCards(std::string bePostJson, SpeciesCallback index) {
  if (getcardCoro) co_return;
  FlagHold running(*this, getcardCoro);
  platform::Log("开始获取卡牌");
  // Cleared only after the flag test, so a refused call cannot wipe the result of the request that
  // is running.
  ServerStatics().treeSpecies.reset();
  auto exchange = NewExchange();
  StartRoutine(HttpPost(ServerUrl("cards/"), std::move(bePostJson), StateInto(exchange), TextInto(exchange)));
  int frames = 0;
  const std::function<bool()> waiting = [exchange] { return Waiting(exchange); };
  co_await FramesWhile(waiting, normalWaitFrame, &frames);
  platform::Log("本次发卡连接服务器用时：" + std::to_string(frames));
  if (exchange->state == State::error) {
    index(std::vector<int>{kErrorCard});
  } else if (exchange->state == State::done) {
    const auto reply = ReadRecord<TreeIndex>(exchange->text);
    index(reply ? reply->IDs : std::nullopt);
  } else {
    // Reached when the post failed or when the state is still wait after the budget.
    index(std::nullopt);
  }
  co_await GameSeconds(0.5);
}

// GetMessage runs as a routine of its own and writes into the shared holder, which must come in
// empty or the wait ends at once. One frame budget here covers all of GetMessage's tries, so a
// text that comes later lands in the holder after the caller has moved on.
Routine GetDataFromServer::FetchEntry(std::string branch, std::string id,
                                      std::shared_ptr<std::string> holder) {
  StartRoutine(GetMessage(branch, std::move(id), [holder](const std::string& text) { *holder = text; }));
  const std::function<bool()> waiting = [holder] { return holder->empty(); };
  co_await FramesWhile(waiting, normalWaitFrame);
}

Routine GetDataFromServer::GetWeather(std::string id) {
  if (weaCoro) co_return;
  FlagHold running(*this, weaCoro);
  platform::Log("获取天气");
  auto holder = std::make_shared<std::string>();
  co_await FetchEntry(BranchUrl("ads", false), std::move(id), holder);
  if (holder->empty() || *holder == "error") co_return;
  // Text that is no number sets 0, while an error or a timeout has already returned above and
  // leaves the earlier value, at first -6.
  if (const auto entry = ReadRecord<AdsContent>(*holder))
    ServerStatics().weatherNum = platform::ReadDecimal<int>(entry->Ads.value_or("")).value_or(0);
}

// An error reply sets "0". A timeout, or an entry without Ads, keeps the earlier text, which
// starts as "999".
Routine GetDataFromServer::GetVersion(std::string id) {
  if (verCoro) co_return;
  FlagHold running(*this, verCoro);
  auto holder = std::make_shared<std::string>();
  co_await FetchEntry(BranchUrl("ads", false), std::move(id), holder);
  if (*holder == "error") {
    ServerStatics().latesdVersion = "0";
    platform::Log("最新版本未知，默认0");
  } else if (!holder->empty()) {
    const auto entry = ReadRecord<AdsContent>(*holder);
    if (entry && entry->Ads) ServerStatics().latesdVersion = *entry->Ads;
  }
}

Routine GetDataFromServer::GetMaxSeedDepot() {
  auto holder = std::make_shared<std::string>();
  co_await FetchEntry(BranchUrl("announce", false), kDepotEntry, holder);
  if (holder->empty() || *holder == "error") co_return;
  const auto entry = ReadRecord<TodayAnnounce>(*holder);
  if (!entry) co_return;
  const auto depots = platform::ReadDecimal<int>(entry->Announce.value_or(""));
  // The limit itself is not accepted: 11 replaces max_depot, 10 leaves it as it was.
  if (depots && *depots > kLeastDepots) Statics<ChangeSeedDataState>().max_depot = *depots;
}

// An empty text means not fetched yet, so calls made after both texts have arrived send nothing.
// Test mode asks for its announcement every time.
void GetDataFromServer::GetTodayMessage() {
  GetDataFromServerState& published = ServerStatics();
  if (test) {
    StartRoutine(GetAnnounce(std::to_string(annouce_test_id)));
  } else if (published.todayAnnounce.empty()) {
    StartRoutine(CheckNewAnnounce());
  }
  if (published.todayMRFsay.empty()) StartRoutine(GetAds());
}

Routine GetDataFromServer::CheckNewAnnounce() {
  // An optional, not a plain string, so that an empty id from the server still counts as arrived
  // and ends the wait.
  auto holder = std::make_shared<std::optional<std::string>>();
  StartRoutine(GetAnnounceString(kAnnounceIdEntry, [holder](const std::string& text) { *holder = text; }));
  const std::function<bool()> waiting = [holder] { return !holder->has_value(); };
  co_await FramesWhile(waiting, normalWaitFrame);
  if (!holder->has_value()) co_return;
  const std::string currentId = **holder;
  ShowAnnounceState& board = Statics<ShowAnnounceState>();
  board.currentAnnId = currentId;
  // A stored id that differs from the server's means the current announcement has not been marked
  // as used on this device, so its text is fetched and the dated one is left for another call.
  if (TempSave::GetString(kUsedAnnounceKey, "") != currentId) {
    StartRoutine(GetAnnounce(kCurrentAnnounceEntry));
    co_return;
  }
  const std::string today = DateToString(std::to_string(Platform().clock->LocalNow().Year()));
  if (TempSave::GetString(kUsedDatedAnnounceKey, "") == today) co_return;
  // The date is stored before the fetch, so the dated announcement is requested at most once a
  // day, whatever comes back.
  TempSave::SetString(kUsedDatedAnnounceKey, today);
  board.currentAnnId = "temp";
  StartRoutine(GetAnnounce(today));
}

Routine GetDataFromServer::GetAnnounce(std::string id) {
  if (annCoro) co_return;
  FlagHold running(*this, annCoro);
  ServerStatics().todayAnnounce = "";
  auto holder = std::make_shared<std::string>();
  co_await FetchEntry(BranchUrl("announce", true), std::move(id), holder);
  if (holder->empty() || *holder == "error") co_return;
  const auto entry = ReadRecord<TodayAnnounce>(*holder);
  if (entry && entry->Announce) ServerStatics().todayAnnounce = *entry->Announce;
}

Routine GetDataFromServer::GetAnnounceString(int _id, TextCallback got_js) {
  // Unlike the other flagged routines, this one waits for its turn, because a dropped call would
  // leave the caller without its text.
  const std::function<bool()> waiting = [this] { return actCoro; };
  co_await FramesWhile(waiting, normalWaitFrame);
  FlagHold running(*this, actCoro);
  auto holder = std::make_shared<std::string>();
  co_await FetchEntry(BranchUrl("announce", true), std::to_string(_id), holder);
  if (!holder->empty() && *holder != "error") {
    const auto entry = ReadRecord<TodayAnnounce>(*holder);
    // The callback runs only for a readable entry; after an error CheckNewAnnounce sees nothing
    // and waits out its own budget.
    if (entry && entry->Announce) got_js(*entry->Announce);
  }
  co_await GameSeconds(0.1);
}

// The first pass asks for the entry of today's month and day under the fixed year 2020, so the
// same lines return each year. After a pass without an entry, kind moves on and later passes draw
// a random id. With five passes that makes one dated try and up to four random ones.
Routine GetDataFromServer::GetAds() {
  if (adsCoro) co_return;
  FlagHold running(*this, adsCoro);
  GetDataFromServerState& published = ServerStatics();
  Dialog kind = Dialog::today;
  for (int pass = 0; published.todayMRFsay.empty() && pass < kAdsPasses; ++pass) {
    std::string id;
    if (test) {
      id = std::to_string(mrf_test_id);
    } else if (kind == Dialog::today) {
      id = DateToString("2020");
    } else {
      id = std::to_string(Platform().random->Integer(1, mrf_ads_index_max + 1));
    }
    published.todayMRFsay = "";
    auto holder = std::make_shared<std::string>();
    co_await FetchEntry(BranchUrl("ads", true), id, holder);
    const auto entry = *holder == "error" ? std::nullopt : ReadRecord<AdsContent>(*holder);
    if (entry && entry->Ads) {
      published.todayMRFsay = *entry->Ads;
    } else if (kind != Dialog::defaulte) {
      kind = static_cast<Dialog>(static_cast<int>(kind) + 1);
    }
    co_await GameSeconds(0.5);
  }
}

void GetDataFromServer::GetNewLetter(const std::string& id) {
  StartRoutine(GetLetter(id));
}

Routine GetDataFromServer::GetLetter(std::string id) {
  if (letterCoro) co_return;
  FlagHold running(*this, letterCoro);
  GetDataFromServerState& published = ServerStatics();
  published.newLetter = "";
  published.noLetter = false;
  auto holder = std::make_shared<std::string>();
  co_await FetchEntry(BranchUrl("plot", true), std::move(id), holder);
  if (*holder == "error") {
    // Tells a letter the server refused from one that merely did not arrive, which leaves
    // newLetter empty and noLetter false.
    published.noLetter = true;
  } else if (!holder->empty()) {
    const auto entry = ReadRecord<Letter>(*holder);
    if (entry && entry->Plot) published.newLetter = *entry->Plot;
  }
}

void GetDataFromServer::ExchangeSeed(int deport_id, const std::string& seedinfo) {
  ServerStatics().seedsInfo = "";
  const ServerSeedUpload upload{deport_id, Platform().settings.accessKey, seedinfo};
  StartRoutine(ExchangeSeeds(WriteRecord(upload)));
}

// The word "none" means no offer yet and keeps the loop going, up to six tries. An error stops it
// and publishes an empty text, the same value as while the exchange runs. When the tries run out,
// "none" itself is published.
Routine GetDataFromServer::ExchangeSeeds(std::string bePostJson) {
  std::string result = "none";
  for (int tries = 0; result == "none" && tries < kSeedExchangeTries; ++tries) {
    platform::Log("交换种子");
    auto exchange = NewExchange();
    // The body is copied, not moved, because the next try sends it again.
    StartRoutine(HttpPost(ServerUrl("exchange/"), bePostJson, StateInto(exchange), TextInto(exchange)));
    const std::function<bool()> waiting = [exchange] { return Waiting(exchange); };
    co_await FramesWhile(waiting, normalWaitFrame);
    if (exchange->state == State::error) {
      result = "error";
    } else if (exchange->state == State::done) {
      const auto offer = ReadRecord<ServerSeed>(exchange->text);
      if (offer && offer->Seed) result = *offer->Seed;
    }
    co_await GameSeconds(1);
  }
  ServerStatics().seedsInfo = result == "error" ? "" : result;
}

}  // namespace knoll
