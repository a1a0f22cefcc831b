/*
 * Holds the text rules of the daily story and its comment walls as functions without state of
 * their own. The day's key ties them together: it names the records and is written into each wall,
 * where ReadWall checks it. A removed comment keeps its place in the list as a mark, so the paging
 * functions step over such entries rather than expect them gone.
 */
#include "letters/StoryRules.h"

#include <algorithm>

#include <fmt/format.h>

#include "platform/store/Json.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr const char* kDateKey = "date";
constexpr const char* kCommentsKey = "allComments";
constexpr std::string_view kSignatureMark = "\n--";
constexpr std::string_view kForeignDiaryForAll = "normal";

bool Standing(const std::string& comment) {
  return comment != kRemovedComment;
}

}  // namespace

// The year is left out, so a key returns each year. Padding keeps it at eight digits: 7 March
// gives "10000307".
std::string StoryDayKey(const platform::DateTime& day) {
  return fmt::format("1000{:02}{:02}", day.Month(), day.Day());
}

StoryPage SplitStory(std::string_view story) {
  const std::vector<std::string_view> parts = BasicMethod::Split(story, '$');
  const auto part = [&parts](std::size_t i) {
    return i < parts.size() ? std::string(parts[i]) : std::string();
  };
  // A '|' becomes a line break here only; in the title or subtitle it stays as typed.
  std::string body = part(2);
  std::replace(body.begin(), body.end(), '|', '\n');
  return {part(0) + "\n<size=50>" + part(1) + "</size>", body};
}

std::string WallRecordId(std::string_view dayKey, int index) {
  return "story" + std::string(dayKey) + std::to_string(index);
}

int ChooseWall(std::string_view foreignDiary, bool useDepot, std::optional<int> depot, int drawn) {
  if (foreignDiary == kForeignDiaryForAll) return 0;
  // The remainder of a negative number is negative in C++, hence the second step: depot -7 gives
  // -2, then 3, and 3 is the wall. Depot 12 gives 2, then 7, then 2.
  if (useDepot && depot) return ((*depot % kWallCount) + kWallCount) % kWallCount;
  return drawn;
}

std::optional<std::vector<std::string>> ReadWall(std::string_view record, std::string_view dayKey) {
  const auto wall = platform::ParseJson(record);
  if (!wall || !wall->is_object()) return std::nullopt;
  const auto date = wall->find(kDateKey);
  const auto comments = wall->find(kCommentsKey);
  if (date == wall->end() || !date->is_string() || date->get<std::string>() != dayKey) return std::nullopt;
  if (comments == wall->end() || !comments->is_string()) return std::nullopt;
  // The comments are a JSON list stored as a string inside the wall's JSON, so they are parsed a
  // second time. WriteWall must keep this nesting, since a plain array is refused above.
  const auto list = platform::ParseJson(comments->get<std::string>());
  if (!list || !list->is_array()) return std::nullopt;
  std::vector<std::string> entries;
  // Entries that are not strings are dropped, and those after them move up.
  for (const platform::Json& entry : *list)
    if (entry.is_string()) entries.push_back(entry.get<std::string>());
  return entries;
}

std::string WriteWall(std::string_view dayKey, const std::vector<std::string>& comments) {
  platform::Json wall = platform::Json::object();
  wall[kDateKey] = std::string(dayKey);
  wall[kCommentsKey] = platform::WriteJson(platform::Json(comments));
  return platform::WriteJson(wall);
}

std::string SignedComment(std::string_view comment, std::string_view signature) {
  std::string line(comment);
  if (!signature.empty()) line += std::string(kSignatureMark) + std::string(signature);
  return line;
}

bool AnyStanding(const std::vector<std::string>& comments) {
  return std::any_of(comments.begin(), comments.end(), Standing);
}

std::optional<int> ShownFrom(const std::vector<std::string>& comments, int page) {
  // This check is what lets the loop below end, and it also keeps count from being zero in the
  // remainder.
  if (!AnyStanding(comments)) return std::nullopt;
  const int count = static_cast<int>(comments.size());
  // A page out of range starts from 0. With entries 1 and 2 of three removed, page 1 moves to 2
  // and then wraps to 0.
  int shown = page < 0 || page >= count ? 0 : page;
  while (!Standing(comments[static_cast<std::size_t>(shown)])) shown = (shown + 1) % count;
  return shown;
}

int StepBack(const std::vector<std::string>& comments, int page) {
  int back = page - 1;
  while (back >= 1 && !Standing(comments[static_cast<std::size_t>(back)])) --back;
  // The first or last entry may itself be a removed one; ShowPage passes the result through
  // ShownFrom, which moves on to one that stands.
  return back < 0 ? static_cast<int>(comments.size()) - 1 : back;
}

}  // namespace knoll
