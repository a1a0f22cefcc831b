/*
 * Fetches the own hill's guest record, turns the visits in it into a spoken report and a payment
 * of bird songs, and then empties the record. HostDailyRead drives this as one routine: it waits
 * for the server's answer, lets ReportVisits work out text and pay, adds the new neighbour, sifts
 * the comments and holds the report back until the merchant can speak. The record is emptied last,
 * so a routine that ends earlier leaves the visits there for another read.
 */
#include "neighbours/HostDailyRead.h"

#include <vector>

#include "collection/MRFsay.h"
#include "collection/MRFsayState.h"
#include "collection/ShopBoxMoveState.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "letters/NewLettreState.h"
#include "neighbours/NeighbourChance.h"
#include "neighbours/NeighbourHill.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/Showcomment.h"
#include "neighbours/WideBlock.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "server/ExchangeFile_Server.h"
#include "server/HealthyGameControl.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"

namespace knoll {
namespace {

constexpr int kMerchantWaits = 300;
constexpr int kBonusLow = 25, kBonusEnd = 51;
constexpr int kSongsLow = 1, kSongsEnd = 5;
constexpr int kMinorExtra = 500;
constexpr double kBlockListSeconds = 7;

/// A menu text with its "{0}", "{1}" ... filled in order.
std::string Filled(std::string_view key, const std::vector<std::string>& values) {
  std::string text = ReadMenuCsv::GetContent(key);
  for (std::size_t i = 0; i < values.size(); ++i) {
    const std::string mark = "{" + std::to_string(i) + "}";
    // The search goes on behind the inserted value, so a value that holds its own mark is not
    // filled again and cannot keep the loop running.
    for (std::size_t at = text.find(mark); at != std::string::npos;
         at = text.find(mark, at + values[i].size()))
      text.replace(at, mark.size(), values[i]);
  }
  return text;
}

// Visitors' names are kept in one text, each after a comma and a space.
constexpr std::string_view kNameSeparator = ", ";
constexpr int kFansShown = 3;

bool MerchantCanSpeak() {
  const MRFsay* merchant = MRFsayStatics().instance.get();
  if (!merchant || !merchant->object().ActiveInHierarchy()) return false;
  const MRFsay::State state = merchant->stateNow;
  return state == MRFsay::State::firstCome || state == MRFsay::State::secondeCome ||
         state == MRFsay::State::finishJob;
}

}  // namespace

// Walks from separator to separator and cuts in front of the one after the last name shown. With
// "a, b, c, d" and 3, the third separator is at 7, which gives "a, b, c…"; with "a, b, c" the
// third search finds none and the list comes back whole.
std::string FirstNames(const std::string& names, int most) {
  std::size_t at = 0;
  for (int shown = 0; shown < most; ++shown) {
    at = names.find(kNameSeparator, at);
    if (at == std::string::npos) return names;
    if (shown + 1 < most) at += kNameSeparator.size();
  }
  return names.substr(0, at) + "…";
}

// The text names songs and visit bonus apart, so the bonus joins songpops after the text is
// filled. Three visits, no recorded songs, a draw of 4 and 30 per visit read 3, 4 and 90 and pay
// 94; for a minor they read 3, 508 and 90 and pay 598.
VisitReport ReportVisits(const GuestVisit& visit, int drawnSongs, int bonusPerVisit, bool minor) {
  VisitReport report;
  report.songpops = visit.songpops > 0 ? visit.songpops : drawnSongs;
  if (minor) report.songpops = report.songpops * 2 + kMinorExtra;
  const int bonus = visit.sum * bonusPerVisit;
  std::string text = Filled(
      "n-visitersdata", {std::to_string(visit.sum), std::to_string(report.songpops), std::to_string(bonus)});
  report.songpops += bonus;
  if (!text.empty() && !visit.likesPeople.empty())
    text += "$" + Filled("n-likemost", {UnmarkedWords(FirstNames(visit.likesPeople, kFansShown))});
  if (visit.likes > 0) text += "|" + Filled("n-likesofdiary", {std::to_string(visit.likes)});
  report.text = std::move(text);
  return report;
}

Routine HostDailyRead(SaveCloudMaster& master) {
  ExchangeFile_Server* exchange = Statics<ExchangeFile_ServerState>().instance.get();
  if (!exchange) co_return;
  const std::string own = SaveCloudStatics().seed_id;
  const ExchangeFile_Server::Ticket read = exchange->DownLoadVisiteHill(own, true);
  co_await Answered(read);
  if (read->state != ExchangeFile_Server::State::done) co_return;
  const auto record = GuestRecordOf(read->record, own);
  const GuestVisit visit = record ? ReadGuestVisit(*record) : GuestVisit{};
  // A record that is missing, unreadable or another hill's gives a default visit with sum 0, so it
  // ends here too, with nothing paid or emptied.
  if (visit.sum <= 0) {
    platform::Log("互访0");
    co_return;
  }
  platform::Log("有人来过");
  platform::Random& random = NeighbourChance();
  // A minor of the China edition, known from the identity check, is paid more songs for the visits.
  const bool minor = Statics<LocalizasionState>().china && Statics<HealthyGameControlState>().youth;
  VisitReport report =
      ReportVisits(visit, random.Integer(kSongsLow, kSongsEnd), random.Integer(kBonusLow, kBonusEnd), minor);
  const std::string newNeighbor = GuestScramble(visit.newNeighbor);
  if (!newNeighbor.empty()) SaveCloudMaster::AddNeighborId(newNeighbor);
  if (!visit.allComments) platform::Log("获取留言失败");
  // The comments are sifted with the shared block list as it stands today.
  WideBlock::DownloadBlockList();
  co_await GameSeconds(kBlockListSeconds);
  if (visit.allComments && Showcomment::LoadComments(*visit.allComments, visit.diarydate))
    report.text += "$" + ReadMenuCsv::GetContent("n-havevomments");
  // Each round lasts one real second, so this holds the report for about five minutes; after that
  // it goes out even if the merchant is still busy.
  for (int waits = 0; waits < kMerchantWaits && (ShopBoxStatics().lotteryTime || !MerchantCanSpeak());
       ++waits)
    co_await RealSeconds(1);
  // This wait has no limit: the report stays back for as long as a letter is being read.
  while (Statics<NewLettreState>().lettreState == NewLettreState::LettreState::reading)
    co_await RealSeconds(1);
  MRFsay::SayWordsOnce_Content(report.text);
  if (ObjectsMaster* objects = ObjectStatics().instance.get())
    objects->AddSomeObject(Objects::BirdSongs, report.songpops);
  master.UpdateBlankGuestData(true);
}

}  // namespace knoll
