/*
 * Holds the arithmetic behind a host's comments: which are kept, when the mailbox reminder is due,
 * how a press of dislike changes the counts, and which page is shown. The functions keep no state
 * of their own; ToggleDislike works on the comment and visit counters that its caller passes in.
 */
#include "neighbours/CommentRules.h"

#include <algorithm>

#include "platform/store/Json.h"

namespace knoll {
namespace {

constexpr int kMostShownDislikes = 1;
constexpr int kReminderEvery = 3;
constexpr int kLastReminder = 15;
constexpr int kCountedDislikes = 1;
constexpr int kDislikeLimit = 3;
constexpr int kMostDislikes = 1'000'000;

}  // namespace

int DislikeCount(const Comment& comment) {
  // Text that does not read and negative numbers count 0, so the liked mark "-1" does too.
  return std::clamp(platform::ReadDecimal<int>(comment[3]).value_or(0), 0, kMostDislikes);
}

bool HostKeeps(const Comment& comment, bool blockedHere, bool blockedWidely) {
  return DislikeCount(comment) <= kMostShownDislikes && !blockedHere && !blockedWidely;
}

bool MailboxReminderDue(int reminders) {
  return reminders >= 0 && reminders <= kLastReminder && reminders % kReminderEvery == 0;
}

DislikeOutcome ToggleDislike(Comment& comment, bool& disliked, int& dislikelimit,
                             std::vector<std::string>& badid) {
  disliked = !disliked;
  const int count = DislikeCount(comment);
  DislikeOutcome outcome;
  // Taking a dislike back leaves dislikelimit as it is, so disliking again in the same visit is
  // neither listed nor reported.
  if (!disliked) {
    comment[3] = std::to_string(std::max(0, count - 1));
    std::erase(badid, comment[0]);
    return outcome;
  }
  comment[3] = std::to_string(std::min(count + 1, kMostDislikes));
  ++dislikelimit;
  if (dislikelimit <= kCountedDislikes) {
    badid.push_back(comment[0]);
    outcome.report = true;
  }
  outcome.storeLimit = dislikelimit > kDislikeLimit;
  return outcome;
}

std::string Signature(const std::string& name, int page, std::size_t count) {
  const std::string place = std::to_string(page + 1) + " / " + std::to_string(count);
  return name.empty() ? place : "-- " + name + "    " + place;
}

int NextCommentPage(int page, int count) {
  // With no comments, min gives -1 and max lifts it to page 0.
  return std::max(0, std::min(page + 1, count - 1));
}

int LastCommentPage(int page) {
  return std::max(page - 1, 0);
}

}  // namespace knoll
