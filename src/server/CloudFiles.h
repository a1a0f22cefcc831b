#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Routine.h"
#include "platform/store/Json.h"

namespace knoll {

class Component;

/// The files of a cloud save, in the order they travel, and the name of the sync info.
inline constexpr std::string_view kCloudFiles[] = {"Save1.hlf", "Save2.hlf", "diary.csv"};
inline constexpr std::string_view kSyncInfoName = "info";
/// Where downloaded files wait, and where the sync keeps the files it replaced.
inline constexpr std::string_view kCloudFolder = "cloud";
inline constexpr std::string_view kOldLocalFolder = "oldLocal";

/// What one cloud request came to. Each request has its own, so no later request hands its result to an
/// earlier caller.
struct CloudReply {
  enum class Outcome { waiting, done, refused, failed };
  Outcome outcome = Outcome::waiting;
  /// The file's Base64 or the sync info's text; "" when the server holds none.
  std::string data;
};

/// Sends one file (or the sync info, as text) under the stored account, within the exchange's budget.
/// The reply is done only when the server took it.
Routine SendCloudFile(Component& owner, std::string fileName, std::string data, std::shared_ptr<CloudReply> reply);
/// Asks for one file (or the sync info) of the stored account. An error word of the server is refused, and
/// only then is the stored account code forgotten; a failed connection or no answer is failed.
Routine FetchCloudFile(Component& owner, std::string fileName, std::shared_ptr<CloudReply> reply);

/// The sync info: which hill the copy is of, the day of the upload, the device, and the trees.
std::string SyncInfoText(std::string_view seedId, std::string_view day, std::string_view deviceId,
                         std::optional<int> treeAmount);

/// The letter index of a letter file's text: "id,date,text", then id and date of each row. A prologue index
/// rewrites an id that begins with "11" (the "11" goes, and the digit after it when the rest does not begin
/// with '1'). Nothing when the text holds no table.
std::optional<std::vector<std::string>> LetterIndex(std::string_view csvText, bool prologue);

/// The id that fetches a letter's text: a branch letter (an id that begins with '2', apart from a few
/// letters of the main story in the index of the letter file) gets its branch digit appended.
bool IsBranchLetter(std::string_view id, bool prologue);

/// A letter text as one CSV cell: every double quote doubled, and wrapped in quotes when it needs them.
std::string CsvCell(std::string_view text);

/// The device id, made when first needed.
std::string DeviceId();

}  // namespace knoll
