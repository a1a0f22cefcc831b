#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "platform/store/Json.h"

namespace knoll {

/// The shared block list: how often players reported each hill, in one record on the server. A hill
/// reported three times or more is hidden from everybody's comments.
class WideBlock : public Component {
 public:
  /// The record's id on the server's data store.
  static constexpr std::string_view kRecordId = "blocklist";
  static constexpr int kHiddenReports = 3;

  /// The record as last read; none when no read came back.
  std::optional<platform::Json> blockData;

  void Started() override;
  void Destroyed() override;

  static bool CheckWideBlock(const std::string& id);
  /// Reports the hills once each. The counts are raised on the list as downloaded in this run, so the
  /// reports wait for a download that came back; until one does, nothing is uploaded.
  static void AddBlock(const std::vector<std::string>& ids);
  static void DownloadBlockList();
  void GetInfo(const std::string& record);
  void Upload();

 private:
  Routine Download();
  /// The reports still waiting for a download, applied and uploaded once one has come back.
  void ApplyReports();
};

/// The block-list scrambler, with the one key every client shares.
std::string BlockScramble(std::string_view text);
/// The counts of a "list" text, laid over the ones known: items are a scrambled hill id, '|' and a count,
/// each ended by ';'. An item without '|' or whose id is no hill id is skipped; an unreadable count is 0.
void UnfoldList(std::string_view rawListString, std::map<std::string, int>& blocklist);
/// The "list" text of the counts, in the map's order.
std::string FoldList(const std::map<std::string, int>& blocklist);

/// What the shared block list keeps for the run.
struct WideBlockState {
  Ref<WideBlock> instance;
  std::map<std::string, int> blocklist;
  /// A download came back in this run, so reports may be raised on it and uploaded.
  bool downloaded = false;
  bool downloading = false;
  std::vector<std::string> reports;
};

}  // namespace knoll
