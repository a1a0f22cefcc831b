/*
 * Small helpers for the cloud save: the waiting sign, access to the file exchange, and the rules
 * for letter ids, the story's branch and CSV text.
 */
#include "server/CloudFiles.h"

#include <algorithm>
#include <array>

#include "engine/World.h"
#include "platform/store/Csv.h"
#include "platform/store/Random.h"
#include "server/ExchangeFile_Server.h"
#include "shell/EntreScene.h"

namespace knoll {
namespace {

constexpr std::array<std::string_view, 4> kMainStoryLetters{"20011", "20012", "20013", "20022"};

}  // namespace

void WaitingSign(bool on) {
  EntreScene* entre = EntreStatics().instance.get();
  if (!entre) return;
  if (on) {
    entre->WaitingOn();
  } else {
    entre->WaitingOff();
  }
}

ExchangeFile_Server* FileExchange() {
  return Statics<ExchangeFile_ServerState>().instance.get();
}

std::optional<std::vector<std::string>> LetterIndex(std::string_view csvText, bool prologue) {
  const std::vector<platform::CsvRow> rows = platform::ParseCsv(csvText);
  // No rows at all gives no index, while a file with just a header gives an index with just the
  // header.
  if (rows.empty()) return std::nullopt;
  std::vector<std::string> index{"id,date,text"};
  // The first row is the header.
  for (std::size_t k = 1; k < rows.size(); ++k) {
    std::string id = rows[k].empty() ? "" : rows[k][0];
    if (prologue && id.starts_with("11")) {
      id = id.substr(2);
      // In the prologue "1123045" loses its "11" and then its second character and becomes "2045",
      // while "111234" becomes "1234".
      if (!id.empty() && id[0] != '1') id.erase(1, 1);
    }
    index.push_back(id + "," + (rows[k].size() > 1 ? rows[k][1] : ""));
  }
  return index;
}

bool IsBranchLetter(std::string_view id, bool prologue) {
  // "20011" is a branch letter during the prologue but a main one after it.
  if (!id.starts_with('2')) return false;
  return prologue ||
         std::find(kMainStoryLetters.begin(), kMainStoryLetters.end(), id) == kMainStoryLetters.end();
}

std::string RebuiltBranch(std::string_view kept, bool prologue,
                          const std::function<std::string()>& hillBranch, platform::Random& random) {
  // A valid kept branch wins. Otherwise the hill decides after the prologue, and an even draw
  // during it.
  if (kept == "1" || kept == "2") return std::string(kept);
  if (!prologue) return hillBranch();
  return random.Real(0, 1) > 0.5f ? "1" : "2";
}

std::string CsvCell(std::string_view text) {
  std::string cell;
  for (char c : text) {
    cell += c;
    // Quotes are doubled before the cell is wrapped: a,"b" becomes "a,""b""".
    if (c == '"') cell += '"';
  }
  if (cell.find_first_of(",\"\r\n") != std::string::npos) cell = "\"" + cell + "\"";
  return cell;
}

}  // namespace knoll
