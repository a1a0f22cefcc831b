/*
 * Keeps a map from hill id to report count in step with one server record, and answers from that
 * map whether a hill is hidden. Reports queue in the run-wide state; one made before any download
 * has come back starts one, and on success the record is unfolded into the map, the queue is
 * counted in and the whole list goes up again. Later reports skip the download and go straight to
 * counting and uploading. The parsed record stays in the component so that its other fields
 * survive the upload.
 */
#include "neighbours/WideBlock.h"

#include <algorithm>

#include "engine/Services.h"
#include "engine/World.h"
#include "neighbours/NeighbourLists.h"
#include "platform/device/Log.h"
#include "server/ExchangeFile_Server.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr int kReadFrames = 200;
constexpr double kSettleSeconds = 1;
/// Counts stay far from overflowing whatever the record says, and a record of absurd size is cut.
constexpr int kMostReports = 1'000'000;
constexpr std::size_t kMostHills = 20'000;

WideBlockState& Shared() {
  return Statics<WideBlockState>();
}

ExchangeFile_Server* Exchange() {
  return Statics<ExchangeFile_ServerState>().instance.get();
}

}  // namespace

// Both directions use this one call: FoldList scrambles ids with it, and UnfoldList applies it to
// the scrambled text to get the ids back.
std::string BlockScramble(std::string_view text) {
  return BasicMethod::TextEncrypt(Platform().settings.blockListKey, text);
}

// Counts read here replace the known ones and are not added: a hill known with 2 and listed with 7
// ends at 7. A listed 2000000 is cut to 1000000.
void UnfoldList(std::string_view rawListString, std::map<std::string, int>& blocklist) {
  for (const std::string_view item : BasicMethod::Split(rawListString, ';')) {
    const std::size_t bar = item.find('|');
    if (bar == std::string_view::npos) continue;
    const std::string id = BlockScramble(item.substr(0, bar));
    if (!IsHillId(id)) continue;
    // A full map still takes new counts for hills it already holds; only further ids are dropped.
    if (blocklist.size() >= kMostHills && !blocklist.contains(id)) continue;
    const int count = platform::ReadDecimal<int>(item.substr(bar + 1)).value_or(0);
    blocklist[id] = std::clamp(count, 0, kMostReports);
  }
}

std::string FoldList(const std::map<std::string, int>& blocklist) {
  std::string list;
  for (const auto& [id, count] : blocklist) list += BlockScramble(id) + "|" + std::to_string(count) + ";";
  return list;
}

void WideBlock::Started() {
  WideBlockState& shared = Shared();
  if (shared.instance && shared.instance.get() != this) return;
  shared.instance = this;
}

void WideBlock::Destroyed() {
  if (Shared().instance.get() == this) Shared().instance = nullptr;
}

bool WideBlock::CheckWideBlock(const std::string& id) {
  const auto& blocklist = Shared().blocklist;
  const auto found = blocklist.find(id);
  if (found == blocklist.end() || found->second < kHiddenReports) return false;
  platform::Log("根据清单屏蔽：" + id);
  return true;
}

void WideBlock::AddBlock(const std::vector<std::string>& ids) {
  WideBlockState& shared = Shared();
  for (const std::string& id : ids)
    if (IsHillId(id)) shared.reports.push_back(id);
  if (shared.reports.empty()) return;
  if (shared.downloaded) {
    if (WideBlock* block = shared.instance.get()) block->ApplyReports();
  } else {
    // If a download is already running this call does nothing, and the queued ids are picked up by
    // ApplyReports at its end.
    DownloadBlockList();
  }
}

void WideBlock::DownloadBlockList() {
  WideBlockState& shared = Shared();
  WideBlock* block = shared.instance.get();
  if (!block || shared.downloading) return;
  block->StartRoutine(block->Download());
}

Routine WideBlock::Download() {
  WideBlockState& shared = Shared();
  ExchangeFile_Server* exchange = Exchange();
  if (!exchange) co_return;
  shared.downloading = true;
  const ExchangeFile_Server::Ticket read = exchange->DownLoadVisiteHill(std::string(kRecordId), true);
  co_await NextFrame();
  // A read still waiting when the frames run out is treated like a failed one: the reports stay
  // queued and the next AddBlock tries again.
  for (int frames = 0; read->state == ExchangeFile_Server::State::wait && frames < kReadFrames; ++frames)
    co_await NextFrame();
  if (read->state == ExchangeFile_Server::State::done) {
    co_await GameSeconds(kSettleSeconds);
    // Unfolding must come before the reports are applied, since it overwrites counts. With 3 on
    // the server and one report waiting, this order gives 4.
    GetInfo(read->record);
    shared.downloaded = true;
    ApplyReports();
  } else {
    // The list as it stands on the server is not known: writing it now would wipe everybody's reports.
    platform::Log("屏蔽清单下载失败");
  }
  shared.downloading = false;
}

void WideBlock::GetInfo(const std::string& record) {
  blockData.reset();
  if (record.empty()) return;
  platform::Json parsed = platform::Json::parse(record, nullptr, false);
  if (parsed.is_discarded() || !parsed.is_object()) return;
  blockData = std::move(parsed);
  const auto list = blockData->find("list");
  if (list != blockData->end() && list->is_string()) UnfoldList(list->get<std::string>(), Shared().blocklist);
}

void WideBlock::ApplyReports() {
  WideBlockState& shared = Shared();
  if (shared.reports.empty()) return;
  for (const std::string& id : shared.reports) {
    // A hill not yet listed is inserted with 0, so its first report makes 1 and its third reaches
    // kHiddenReports.
    int& count = shared.blocklist[id];
    count = std::min(count + 1, kMostReports);
  }
  shared.reports.clear();
  Upload();
}

void WideBlock::Upload() {
  // Only "list" is replaced; whatever else the record held is sent back unchanged.
  if (!blockData) blockData = platform::Json::object();
  (*blockData)["list"] = FoldList(Shared().blocklist);
  if (ExchangeFile_Server* exchange = Exchange())
    exchange->UpLoadGuestData(std::string(kRecordId), blockData->dump());
}

}  // namespace knoll
