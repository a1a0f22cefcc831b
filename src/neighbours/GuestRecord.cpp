/*
 * Translates between the stored JSON record of a host's visitors and the values a visit works
 * with. GuestRecordOf parses the text and checks whose record it is, ReadGuestVisit takes the
 * fields out within limits, and NoteVisit merges what the visitor did into a record to be stored.
 * Comments are kept as entries of four parts joined by bars, of which the writer, name and message
 * are scrambled. The same GuestScramble call is used for writing and reading, so it has to undo
 * itself.
 */
#include "neighbours/GuestRecord.h"

#include <algorithm>
#include <limits>

#include "engine/Services.h"
#include "neighbours/NeighbourLists.h"
#include "neighbours/Pbc_Check.h"
#include "platform/store/Json.h"
#include "shell/BasicMethod.h"

namespace knoll {
namespace {

/// Counts of a record stay far from overflowing whatever visitors add.
constexpr std::int64_t kMostCount = 1'000'000;
constexpr std::size_t kMostNamesBytes = 2000;
/// A comment's parts as stored: a public name is a character and a mark, a message one page.
constexpr std::size_t kMostNameBytes = 64;
constexpr std::size_t kMostMessageBytes = 4000;
constexpr int kFullLikes = 5;
constexpr double kRewardShare = 0.2;
constexpr double kStrangerBonus = 2.5;

// The bar separates the parts of a stored comment, so a name or message gives up its own bars
// before it is scrambled and joined.
std::string NoBars(std::string text) {
  std::replace(text.begin(), text.end(), '|', '?');
  return text;
}

int CountAt(const platform::Json& record, const char* key) {
  const auto it = record.find(key);
  if (it == record.end() || !it->is_number()) return 0;
  const double value = it->get<double>();
  // Written as a negation so that a value which is not a number also gives 0. The limit is applied
  // before the cast, since a double beyond the range of int must not be converted: 1e12 becomes
  // 1000000.
  if (!(value > 0)) return 0;
  return static_cast<int>(std::min<double>(value, kMostCount));
}

std::string TextAt(const platform::Json& record, const char* key) {
  const auto it = record.find(key);
  return it != record.end() && it->is_string() ? it->get<std::string>() : std::string();
}

int Bounded(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, 0, kMostCount));
}

}  // namespace

std::string GuestScramble(std::string_view text) {
  return BasicMethod::TextEncrypt(Platform().settings.guestRecordKey, text);
}

std::string CommentCombine(std::string_view id, std::string_view name, std::string_view mess,
                           std::string_view dislike) {
  return GuestScramble(id) + "|" + GuestScramble(NoBars(std::string(name))) + "|" +
         GuestScramble(NoBars(std::string(mess))) + "|" + std::string(dislike);
}

std::vector<Comment> SplitComment(const std::vector<std::string>& entries) {
  std::vector<Comment> comments;
  for (const std::string& entry : entries) {
    const std::vector<std::string_view> parts = BasicMethod::Split(entry, '|');
    // Sizes are checked on the scrambled parts, before any work is spent on them. An entry that
    // fails is skipped and the rest are still read.
    if (parts.size() != 4 || parts[1].size() > kMostNameBytes || parts[2].size() > kMostMessageBytes)
      continue;
    Comment comment{GuestScramble(parts[0]), GuestScramble(parts[1]), GuestScramble(parts[2]),
                    std::string(parts[3])};
    // A comment that names no hill as its writer could never be blocked or answered.
    if (!IsHillId(comment[0])) continue;
    comments.push_back(std::move(comment));
  }
  return comments;
}

std::vector<Comment> CleanedComments(const std::vector<std::string>& entries) {
  std::vector<Comment> comments = SplitComment(entries);
  for (Comment& comment : comments) comment[2] = Pbc_Check::Clean(comment[2]);
  return comments;
}

std::vector<std::string> AddDislike(const std::vector<std::string>& entries,
                                    const std::vector<std::string>& badid) {
  std::vector<std::string> rebuilt;
  // All entries are rebuilt, not just the disliked ones, so malformed entries drop out here and
  // the messages kept are the cleaned ones. A writer listed in badid gets one dislike on each of
  // their comments, however often the id is listed.
  for (Comment& comment : CleanedComments(entries)) {
    if (std::find(badid.begin(), badid.end(), comment[0]) != badid.end()) {
      const int count = platform::ReadDecimal<int>(comment[3]).value_or(0);
      // Adding in 64 bits keeps the largest int from overflowing before the bound applies.
      comment[3] = std::to_string(Bounded(static_cast<std::int64_t>(count) + 1));
    }
    rebuilt.push_back(CommentCombine(comment[0], comment[1], comment[2], comment[3]));
  }
  return rebuilt;
}

std::optional<platform::Json> GuestRecordOf(std::string_view text, std::string_view hostId) {
  if (text.empty()) return std::nullopt;
  // With exceptions turned off, broken text yields a discarded value, which the next line turns
  // into no record.
  platform::Json record = platform::Json::parse(text, nullptr, false);
  if (record.is_discarded() || !record.is_object()) return std::nullopt;
  if (GuestScramble(TextAt(record, "hostId")) != hostId) return std::nullopt;
  return record;
}

GuestVisit ReadGuestVisit(const platform::Json& record) {
  GuestVisit visit;
  visit.sum = CountAt(record, "sum");
  visit.likes = CountAt(record, "likes");
  visit.songpops = CountAt(record, "songpops");
  visit.likesPeople = GuestScramble(TextAt(record, "likesPeople"));
  if (visit.likesPeople.size() > kMostNamesBytes) visit.likesPeople.clear();
  // Stays scrambled, unlike likesPeople, and NoteVisit writes it back in that form.
  visit.newNeighbor = TextAt(record, "newNeighbor");
  // The comments are a JSON array stored as text inside the record, so they need a second parse.
  // Anything but an array leaves allComments unset, which NoteVisit tells apart from an empty
  // list.
  const platform::Json comments = platform::Json::parse(TextAt(record, "allComments"), nullptr, false);
  if (comments.is_array()) {
    std::vector<std::string> entries;
    for (const auto& entry : comments)
      if (entry.is_string()) entries.push_back(entry.get<std::string>());
    visit.allComments = std::move(entries);
  }
  visit.diarydate = TextAt(record, "diarydate");
  if (visit.diarydate.size() > kMostNameBytes) visit.diarydate.clear();
  return visit;
}

// Works on a copy of the record, so keys not set here survive. The counts and names come from the
// bounded values in read, not from the raw record.
platform::Json NoteVisit(platform::Json record, const GuestVisit& read, const VisitNote& note) {
  if (!record.is_object()) record = platform::Json::object();
  const int likes = Bounded(static_cast<std::int64_t>(read.likes) + note.like);
  std::string likesPeople = read.likesPeople;
  std::string newNeighbor = read.newNeighbor;
  if (note.like >= kFullLikes) {
    likesPeople += (likesPeople.empty() ? "" : ", ") + note.name;
    // The first full-liking visitor keeps the neighbour's place unless a later one asks to replace
    // it.
    if (newNeighbor.empty() || note.replaceNeighbour) newNeighbor = GuestScramble(note.ownId);
  } else if (note.like < 0) {
    likesPeople.clear();
  }
  record["hostId"] = GuestScramble(note.hostId);
  record["sum"] = Bounded(static_cast<std::int64_t>(read.sum) + 1);
  record["likes"] = likes;
  record["likesPeople"] = GuestScramble(likesPeople);
  record["songpops"] = Bounded(static_cast<std::int64_t>(read.songpops) + note.songs);
  record["newNeighbor"] = newNeighbor;
  std::optional<std::vector<std::string>> comments = read.allComments;
  // Dislikes are added before the visitor's own message is appended, so the new comment starts at
  // 0 and is left out of the rebuild.
  if (comments && !note.badid.empty()) comments = AddDislike(*comments, note.badid);
  if (!note.message.empty()) {
    if (!comments) comments.emplace();
    comments->push_back(CommentCombine(note.ownId, note.name, note.message, "0"));
  }
  if (comments) {
    // Drops the oldest entries at the front. The size test is needed, because with fewer entries
    // the end of the range would lie before its beginning.
    if (comments->size() > kMostComments)
      comments->erase(comments->begin(), comments->end() - static_cast<std::ptrdiff_t>(kMostComments));
    record["allComments"] = platform::Json(*comments).dump();
    record["diarydate"] = note.diaryDate;
  }
  if (!note.petalDate.empty()) record["petalDate"] = note.petalDate;
  return record;
}

int VisitReward(int birdsong, bool hostIsNeighbour) {
  // Seven songs give 1.4, paid as 1 on a neighbour's hill; on a stranger's they give 3.5, paid as
  // 3. Four songs for a neighbour come to 0.8 and pay nothing.
  double reward = birdsong * kRewardShare;
  if (!hostIsNeighbour) reward *= kStrangerBonus;
  return reward < 1 ? 0 : static_cast<int>(reward);
}

}  // namespace knoll
