#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace knoll {

class ExchangeFile_Server;

namespace platform {
class Random;
}

/// The files of a cloud save, in the order they travel, and the name of the sync info.
inline constexpr std::string_view kCloudFiles[] = {"Save1.hlf", "Save2.hlf", "diary.csv"};
inline constexpr std::string_view kSyncInfoName = "info";
/// Where the sync keeps the files it replaced.
inline constexpr std::string_view kOldLocalFolder = "oldLocal";

/// Shows or hides the start-up's waiting sign while a request of the account or the cloud save runs.
void WaitingSign(bool on);

/// The client of the file exchanges, or null when the run has none.
ExchangeFile_Server* FileExchange();

/// The letter index of a letter file's text: "id,date,text", then id and date of each row. A prologue index
/// rewrites an id that begins with "11" (the "11" goes, and the digit after it when the rest does not begin
/// with '1'). Nothing when the text holds no table.
std::optional<std::vector<std::string>> LetterIndex(std::string_view csvText, bool prologue);

/// Whether a letter's text is fetched under its id with the branch digit appended: an id that begins with
/// '2', apart from a few letters of the main story in the index of the letter file.
bool IsBranchLetter(std::string_view id, bool prologue);

/// The branch digit that a rebuilt branch letter's text is fetched with: the one the downloaded hill kept for
/// it ("" when none), else for a letter of the letter file the branch that this hill's trees choose, and for
/// a prologue letter "1" or "2" drawn at even chance.
std::string RebuiltBranch(std::string_view kept, bool prologue,
                          const std::function<std::string()>& hillBranch, platform::Random& random);

/// A letter text as one CSV cell: every double quote doubled, and wrapped in quotes when it needs them.
std::string CsvCell(std::string_view text);

}  // namespace knoll
