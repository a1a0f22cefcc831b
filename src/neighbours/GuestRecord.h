#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/store/Json.h"

namespace knoll {

/// The guest record's scrambler, with the one key every client shares.
std::string GuestScramble(std::string_view text);

/// A comment: the writer's hill id, the writer's public name, the message and the dislike count.
using Comment = std::array<std::string, 4>;

/// One stored comment: the id, name and message scrambled, each '|' of the name and the message made '?'.
std::string CommentCombine(std::string_view id, std::string_view name, std::string_view mess,
                           std::string_view dislike);
/// The comments of the stored entries, unscrambled. An entry is dropped when it has not four parts, its
/// writer is no hill id, or a part is longer than any comment could be.
std::vector<Comment> SplitComment(const std::vector<std::string>& entries);
/// The comments as a visitor reads them: split, with the built-in word list masked in each message.
std::vector<Comment> CleanedComments(const std::vector<std::string>& entries);
/// The entries with one more dislike on each comment of a disliked writer, the messages rewritten in their
/// cleaned form.
std::vector<std::string> AddDislike(const std::vector<std::string>& entries,
                                    const std::vector<std::string>& badid);

/// At most this many comments are kept in a record; the oldest go first.
inline constexpr std::size_t kMostComments = 200;

/// A guest record as one visitor or the host reads it. Counts are bounded, never negative.
struct GuestVisit {
  int sum = 0;
  int likes = 0;
  int songpops = 0;
  std::string likesPeople;
  /// Kept as stored, scrambled.
  std::string newNeighbor;
  std::optional<std::vector<std::string>> allComments;
  /// The host's shared diary date at the last visit that wrote the comments.
  std::string diarydate;
};

/// The record of that hill, or none when the text is no record or belongs to another hill.
std::optional<platform::Json> GuestRecordOf(std::string_view text, std::string_view hostId);
/// What a record holds, each part checked; a part that does not read is left at its start.
GuestVisit ReadGuestVisit(const platform::Json& record);

/// What a departing visitor adds to the host's record.
struct VisitNote {
  std::string hostId;
  std::string ownId;
  /// The visitor's public name.
  std::string name;
  /// Likes given to the diary page, or -9 after a report.
  int like = 0;
  /// Half the bird songs gathered on the hill.
  int songs = 0;
  /// The comment written, "" when none.
  std::string message;
  std::vector<std::string> badid;
  std::string diaryDate;
  /// The draw that decides whether this visitor replaces the new neighbour named in the record.
  bool replaceNeighbour = false;
  /// A petal gift to the host, as the record's petal mark; "" for none.
  std::string petalDate;
};

/// The host's record with the visit added.
platform::Json NoteVisit(platform::Json record, const GuestVisit& read, const VisitNote& note);

/// The reward of a visit for the bird songs gathered: a fifth, two and a half times that when the host is no
/// neighbour yet, nothing below one.
int VisitReward(int birdsong, bool hostIsNeighbour);

}  // namespace knoll
