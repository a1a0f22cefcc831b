/*
 * Reads and writes the petal mark of guest records, a text of a date and, after ';', either "host"
 * or a giver's name. The routines download a record, wait for the ticket and go on only if it is
 * done. What they find goes into the weather state, the trip state and the preferences.
 * TakePetalDayHome and ReadPetalGift only leave notes in TravelState, which CheckPetalGift later
 * acts on and clears.
 */
#include "neighbours/PetalGifts.h"

#include "collection/MRFsay.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "neighbours/GuestRecord.h"
#include "neighbours/NeighbourHill.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/TravelState.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "shell/ReadMenuCsv.h"
#include "shell/TempSave.h"
#include "sky/WeatherMasterState.h"

namespace knoll {
namespace {

constexpr const char* kMarkKey = "petalDate";
constexpr const char* kHostMark = "host";
constexpr const char* kTakenGiftKey = "alreadypetalgift";
constexpr const char* kClearDateKey = "guestdatacleardate";
constexpr int kRecordReadFrames = 200;

platform::PreferenceStore& Prefs() {
  return *Platform().prefs;
}

ExchangeFile_Server* Exchange() {
  return Statics<ExchangeFile_ServerState>().instance.get();
}

// A mark that is missing or no string reads as empty, which counts neither as a host's petal day
// nor as a gift.
std::string MarkOf(const platform::Json& record) {
  const auto it = record.find(kMarkKey);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

/// The date and the second part of a petal mark.
std::pair<std::string, std::string> PartsOf(const std::string& mark) {
  // Only the first ';' divides, so a name that holds one stays whole: "D;a;b" gives "D" and "a;b".
  const std::size_t cut = mark.find(';');
  if (cut == std::string::npos) return {mark, ""};
  return {mark.substr(0, cut), mark.substr(cut + 1)};
}

// Gives up without a sign once the frames are used up, so the caller must look at the ticket's
// state afterwards.
Routine WaitFor(ExchangeFile_Server::Ticket ticket, int frames) {
  for (int frame = 0; ticket->state == ExchangeFile_Server::State::wait && frame <= frames; ++frame)
    co_await NextFrame();
}

}  // namespace

std::string HostPetalMark(std::string_view today) {
  return std::string(today) + ";" + kHostMark;
}

platform::Json HostPetalRecord(std::string_view ownId, std::string_view today) {
  platform::Json record = platform::Json::object();
  record["hostId"] = GuestScramble(ownId);
  record[kMarkKey] = HostPetalMark(today);
  return record;
}

bool HostHasPetalsToday(const platform::Json& record, std::string_view today) {
  return MarkOf(record) == HostPetalMark(today);
}

// With today "D", the mark "D;Ann" gives "Ann", while "D;host" and "D" alone give nothing. The
// taken gift is compared as a whole mark, so a gift from Ann on another day counts as a new one.
std::optional<std::string> PetalGiftOf(const platform::Json& record, std::string_view alreadyTaken,
                                       std::string_view today) {
  const std::string mark = MarkOf(record);
  if (mark.empty() || mark == alreadyTaken) return std::nullopt;
  const auto [date, giver] = PartsOf(mark);
  if (date != today || giver.empty() || giver == kHostMark) return std::nullopt;
  return giver;
}

bool OwnPetalMarkDue() {
  const std::string today = TodayText();
  return WeatherStatics().petalday && Prefs().GetString(kPetalDateKey) == today &&
         Prefs().GetString(kUploadPetalDateKey) != today;
}

Routine MarkOwnPetalDay(bool takenHome) {
  const std::string today = TodayText();
  if (Prefs().GetString(kUploadPetalDateKey) == today) co_return;
  // UpdateBlankGuestData notes this date when it sends an emptied record.
  if (takenHome && TempSave::GetString(kClearDateKey, "") != today) co_return;
  ExchangeFile_Server* exchange = Exchange();
  if (!exchange) co_return;
  const std::string own = SaveCloudStatics().seed_id;
  const ExchangeFile_Server::Ticket read = exchange->DownLoadVisiteHill(own, true);
  co_await Answered(read);
  if (read->state != ExchangeFile_Server::State::done) co_return;
  // An empty download counts as a record with nothing in it, so the mark can still be written.
  std::optional<platform::Json> record = platform::Json::object();
  if (!read->record.empty()) record = GuestRecordOf(read->record, own);
  // A record of another hill under the own id is no record of ours to mark.
  if (!record) co_return;
  platform::Log("是自己山");
  (*record)["hostId"] = GuestScramble(own);
  (*record)[kMarkKey] = HostPetalMark(today);
  // The day is noted before the upload is asked for, so a later call today ends at the first
  // check.
  Prefs().SetString(kUploadPetalDateKey, today);
  // The exchange is looked up again because the routine has waited since, and the earlier pointer
  // may no longer hold.
  if (ExchangeFile_Server* upload = Exchange()) upload->UpLoadGuestData(own, record->dump());
}

Routine NoteNeighbourPetals(ExchangeFile_Server::Ticket record) {
  if (!record) co_return;
  co_await WaitFor(record, kRecordReadFrames);
  if (record->state != ExchangeFile_Server::State::done) co_return;
  const auto read = GuestRecordOf(record->record, SaveCloudStatics().neighbor_id);
  const bool petals = read && HostHasPetalsToday(*read, TodayText());
  // The flag is only raised here; a record without petals leaves it as it was.
  if (petals) WeatherStatics().internetpetal = true;
  platform::Log(std::string("邻居上传花瓣：") + (petals ? "true" : "false"));
}

void TakePetalDayHome() {
  const std::string today = TodayText();
  // A day whose mark was already written today is not taken again, so the flag below asks for no
  // second upload.
  if (!WeatherStatics().petalday || Prefs().GetString(kUploadPetalDateKey) == today) return;
  Prefs().SetString(kPetalDateKey, today);
  Statics<TravelState>().uploadnewgotpetal = true;
}

std::string PetalOnComment(std::string_view visitorName) {
  if (WeatherStatics().today_weather != Weather::rain) return "";
  const std::string today = TodayText();
  // The preference tells of the visitor's own petal day, petalday of the one on the hill. With
  // both, there is nothing to give, and the call below handles the day instead. A gift reads
  // "D;Ann", the form that PetalGiftOf takes apart.
  if (Prefs().GetString(kPetalDateKey) == today && !WeatherStatics().petalday)
    return today + ";" + std::string(visitorName);
  TakePetalDayHome();
  return "";
}

Routine ReadPetalGift() {
  ExchangeFile_Server* exchange = Exchange();
  if (!exchange) co_return;
  const std::string own = SaveCloudStatics().seed_id;
  const ExchangeFile_Server::Ticket read = exchange->DownLoadVisiteHill(own, true);
  co_await Answered(read);
  if (read->state != ExchangeFile_Server::State::done) co_return;
  const auto record = GuestRecordOf(read->record, own);
  const std::optional<std::string> giver =
      record ? PetalGiftOf(*record, Prefs().GetString(kTakenGiftKey), TodayText()) : std::nullopt;
  if (!giver) {
    platform::Log("没收到花瓣");
    co_return;
  }
  WeatherStatics().internetpetal = true;
  // A giver comes only from a record that was read, so record holds a value here. The whole mark
  // is kept, date included, so that the same gift is not found twice.
  Prefs().SetString(kTakenGiftKey, MarkOf(*record));
  Statics<TravelState>().giftpetalinfo = UnmarkedWords(*giver);
}

void CheckPetalGift() {
  TravelState& trip = Statics<TravelState>();
  if (trip.uploadnewgotpetal) {
    // Cleared before the routine starts, so one petal day taken home starts one marking.
    trip.uploadnewgotpetal = false;
    if (SaveCloudMaster* master = SaveCloudStatics().instance.get())
      master->StartRoutine(MarkOwnPetalDay(true));
  }
  if (trip.giftpetalinfo.empty()) return;
  MRFsay::SayWordsOnce_Content(trip.giftpetalinfo + "|" + ReadMenuCsv::GetContent("t_petalgift"));
  trip.giftpetalinfo.clear();
}

}  // namespace knoll
