/*
 * Converts the day's challenge record between its stored JSON and the plain values the game works
 * with. Texts go through Scramble when written and Text when read, under the same key, while
 * counts and seconds stay plain numbers. WinnerRecord builds on what ReadWinner returned, whereas
 * ReportedRecord edits the stored JSON directly.
 */
#include "collection/ChallengeRules.h"

#include "shell/BasicMethod.h"

namespace knoll {
namespace {

constexpr int kFriday = 5;
constexpr int kSaturday = 6;
constexpr int kSunday = 0;
constexpr int kHundred = 100;
constexpr std::string_view kNobody = "nobody";
constexpr std::string_view kHiddenComment = "^_^";

std::string Scramble(std::string_view text) {
  return BasicMethod::TextEncrypt(kChallengeKey, text);
}

std::optional<std::string> Text(const platform::Json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_string()) return std::nullopt;
  return BasicMethod::TextDecrypt(kChallengeKey, it->get<std::string>());
}

std::optional<int> Number(const platform::Json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_number_integer()) return std::nullopt;
  return it->get<int>();
}

}  // namespace

std::string ChallengeRecordId(const platform::DateTime& day) {
  return "winner" + std::to_string(day.Year()) + std::to_string(day.Month()) + std::to_string(day.Day());
}

bool IsChallengeDay(const platform::DateTime& day) {
  const int weekday = day.DayOfWeek();
  return weekday == kFriday || weekday == kSaturday || weekday == kSunday;
}

// Above 100 the day's best no longer matters: 101 qualifies against a best of 150, but 100 against
// 100 does not.
bool QualifiesAsWinner(int record, int best) {
  return record > kHundred || record > best;
}

std::optional<ChallengeWinner> ReadWinner(const platform::Json& record) {
  if (!record.is_object()) return std::nullopt;
  const auto nickname = Text(record, "nickname");
  const auto num = Number(record, "num");
  const auto comment = Text(record, "comment");
  const auto dislike = Number(record, "dislike");
  // These four are required; a record without time, old1 or old2 is still read, with the defaults
  // set below.
  if (!nickname || !num || !comment || !dislike) return std::nullopt;
  ChallengeWinner winner{*nickname,           *num, *comment, *dislike, "?", std::string(kNobody),
                         std::string(kNobody)};
  if (const auto time = Number(record, "time")) winner.time = std::to_string(*time);
  if (const auto old1 = Text(record, "old1")) winner.old1 = *old1;
  if (const auto old2 = Text(record, "old2")) winner.old2 = *old2;
  return winner;
}

std::string WinnerLine(std::string_view nickname, int num, std::string_view time) {
  return std::string(nickname) + " - " + (num > kHundred ? ">100" : std::to_string(num)) + " - " +
         std::string(time) + "s";
}

platform::Json WinnerRecord(const std::optional<ChallengeWinner>& previous, std::string_view nickname,
                            int num, std::string_view comment, int seconds) {
  platform::Json record = platform::Json::object();
  record["nickname"] = Scramble(nickname);
  record["num"] = num;
  record["comment"] = Scramble(comment);
  record["dislike"] = 0;
  record["time"] = seconds;
  record["old1"] =
      Scramble(previous ? WinnerLine(previous->nickname, previous->num, previous->time) : kNobody);
  // The previous old1 is already a finished line and moves on unchanged. When A beats B, whose
  // old1 was C's line, the record keeps B's line and C's line, and B's own old2 drops out.
  record["old2"] = Scramble(previous ? std::string_view(previous->old1) : kNobody);
  return record;
}

platform::Json ReportedRecord(platform::Json record) {
  // A missing count reads as 0. With 2 stored, this report makes 3 and the comment is overwritten,
  // so its text cannot be read back from the record.
  const int reports = Number(record, "dislike").value_or(0) + 1;
  record["dislike"] = reports;
  if (reports >= kReportsToHide) record["comment"] = Scramble(kHiddenComment);
  return record;
}

}  // namespace knoll
