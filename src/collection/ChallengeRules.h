#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/store/DateTime.h"
#include "platform/store/Json.h"

namespace knoll {

/// The challenge's texts on the server are scrambled with this one character. It lies below U+0400, so a
/// scrambled character never falls among the surrogates, a surrogate pair stays a pair, and a text of any
/// script comes back whole.
inline constexpr std::string_view kChallengeKey = "ß";
/// Pledges are 1 to 50 Fruit Hearts.
inline constexpr int kLeastPledge = 1;
inline constexpr int kMostPledge = 50;
/// A comment of this many lines or more is too long.
inline constexpr int kCommentLines = 7;
/// From the third report a comment is replaced.
inline constexpr int kReportsToHide = 3;

/// The day's winner as read from the server, its texts descrambled.
struct ChallengeWinner {
  std::string nickname;
  int num = 0;
  std::string comment;
  int dislike = 0;
  std::string time;
  std::string old1;
  std::string old2;
};

/// "winner" and the day's year, month and day without leading zeros or separators: winner2026613.
std::string ChallengeRecordId(const platform::DateTime& day);
/// Friday, Saturday and Sunday.
bool IsChallengeDay(const platform::DateTime& day);
/// A finished run earns the winner's panel above 100 right answers, or above the day's best.
bool QualifiesAsWinner(int record, int best);
/// The winner's record of the day read from its stored form. A record of another shape is no winner.
std::optional<ChallengeWinner> ReadWinner(const platform::Json& record);
/// A previous winner as the record keeps them: nickname, count, time: "小M - 12 - 40s".
std::string WinnerLine(std::string_view nickname, int num, std::string_view time);
/// The record of a new winner over the day's record, if there was one: the previous winner moves to "old1"
/// and theirs to "old2".
platform::Json WinnerRecord(const std::optional<ChallengeWinner>& previous, std::string_view nickname,
                            int num, std::string_view comment, int seconds);
/// The day's record with one more report against its comment; from the third report the comment is "^_^".
platform::Json ReportedRecord(platform::Json record);

}  // namespace knoll
