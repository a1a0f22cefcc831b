#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "neighbours/GuestRecord.h"

namespace knoll {

/// In the host's own copy of a comment, part 4 holds this in place of the dislike count once it is liked.
inline constexpr std::string_view kLikedMark = "-1";

/// The dislike count of a comment; one that does not read counts 0.
int DislikeCount(const Comment& comment);

/// The host keeps a comment that visitors disliked at most once, whose writer the host has not blocked and
/// that the shared block list does not hide.
bool HostKeeps(const Comment& comment, bool blockedHere, bool blockedWidely);

/// The merchant reminds a player with the mailbox closed to open it on the first daily read that kept
/// comments and every third after, five times more.
bool MailboxReminderDue(int reminders);

/// What one press of dislike on a neighbour's hill did beyond the local block of the writer.
struct DislikeOutcome {
  /// The writer goes to the shared block list.
  bool report = false;
  /// The visit has disliked so much that no later visit's dislike is counted.
  bool storeLimit = false;
};

/// A press of dislike on a shown comment, a toggle: the count in the host's record rises or falls back,
/// and only the first dislike of a visit (while no visit stored the limit) is counted and reported.
DislikeOutcome ToggleDislike(Comment& comment, bool& disliked, int& dislikelimit,
                             std::vector<std::string>& badid);

/// The line under a shown comment: who wrote it, when they left a name, and which of how many it is.
std::string Signature(const std::string& name, int page, std::size_t count);

/// The next page of `count` comments, and the one before; both stay within the comments.
int NextCommentPage(int page, int count);
int LastCommentPage(int page);

}  // namespace knoll
