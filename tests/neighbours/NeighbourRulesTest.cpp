/*
 * Checks the rules for data that passes between hills: id lists, the daily share, the hill read
 * from another player's share, and the guest record. What another player wrote is cut to size,
 * replaced by a default or dropped, so the tests feed broken values beside good ones. The guest
 * record is followed through a full turn: NoteVisit adds a visit to what ReadGuestVisit found, the
 * result is read back, and ReportVisits turns the totals into pay.
 */
#include <gtest/gtest.h>

#include "neighbours/GuestRecord.h"
#include "neighbours/HostDailyRead.h"
#include "neighbours/Nb_Tree.h"
#include "neighbours/NeighbourHill.h"
#include "neighbours/NeighbourLists.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

const std::string kHost = "0123456789abcdef0123456789abcdef";
const std::string kGuest = "fedcba9876543210fedcba9876543210";

TEST(NeighbourListsTest, TheNeighbourListKeepsFiveCopiesAndTheNewest101) {
  EXPECT_TRUE(IsHillId(kHost));
  // One id is a digit short, and the next has the right length of 32 but ends in g, which is no
  // hexadecimal digit.
  EXPECT_FALSE(IsHillId("0123456789abcdef0123456789abcde"));
  EXPECT_FALSE(IsHillId("0123456789abcdef0123456789abcdeg"));
  std::string list;
  // Six additions of the same id leave five copies.
  for (int i = 0; i < 6; ++i) list = AddNeighbour(list, "a");
  EXPECT_EQ(list, "a;a;a;a;a");
  std::vector<std::string> hundred;
  for (int i = 0; i < 101; ++i) hundred.push_back(std::to_string(i));
  // A hundred ids plus the new one make 101, which still fits, so nothing is dropped here.
  EXPECT_EQ(SplitIds(AddNeighbour(JoinIds({hundred.begin(), hundred.begin() + 100}), "new")).size(), 101u);
  // With 101 ids already listed, the new one goes to the front and the last, "100", falls off,
  // which leaves "99" at the back.
  const std::vector<std::string> full = SplitIds(AddNeighbour(JoinIds(hundred), "new"));
  EXPECT_EQ(full.size(), 101u);
  EXPECT_EQ(full.front(), "new");
  EXPECT_EQ(full.back(), "99");
  EXPECT_EQ(RemoveFirstCopy("b;a;c;a", "a"), "b;c;a");
}

TEST(NeighbourListsTest, BlockedHillsAreListedOnceAndNeverBreakTheList) {
  EXPECT_EQ(AddForbiddenTo("0", "x"), "0;x");
  EXPECT_EQ(AddForbiddenTo("0;x", "x"), "0;x");
  // An id holding the separator would read back as two entries, so it is refused and the list
  // stays as it was.
  EXPECT_EQ(AddForbiddenTo("0", "a;b"), "0");
  EXPECT_EQ(AddForbiddenTo("0", ""), "0");
}

TEST(NeighbourListsTest, TheHillIsSharedOnceADayAndADiaryPageMayFollow) {
  struct Case {
    const char* share;
    const char* last;
    bool allowed;
  };
  // A share is a date, a semicolon and a page or "blank". On the same day a page may follow a
  // blank share, and page 2 may follow page 1, but a blank may not follow either. A new day allows
  // a blank again, yet a date without its second part is refused even then.
  const Case cases[] = {
      {"", "", false},
      {"2026-6-15;blank", "", true},
      {"2026-6-15;blank", "2026-6-15;blank", false},
      {"2026-6-15;1", "2026-6-15;blank", true},
      {"2026-6-15;2", "2026-6-15;1", true},
      {"2026-6-15;blank", "2026-6-15;2", false},
      {"2026-6-16;blank", "2026-6-15;2", true},
      {"2026-6-16", "2026-6-15;2", false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(AllowShare(c.share, c.last), c.allowed) << c.share << " after " << c.last;
}

TEST(NeighbourHillTest, NamesAreOneWholeCharacterOrNone) {
  EXPECT_EQ(OneCharacterName("  ab"), "a");
  // The ideographic space is trimmed like a plain one, and the character kept is whole although it
  // takes three bytes in UTF-8.
  EXPECT_EQ(OneCharacterName("\u3000星空"), "星");
  EXPECT_EQ(OneCharacterName("😀x"), "😀");
  EXPECT_EQ(OneCharacterName(";x"), "");
  EXPECT_EQ(OneCharacterName("   "), "");
}

platform::Json Tree(int species, double x) {
  return {{"Species", species}, {"Birthday", "2026-06-01T09:00:00"},
          {"Scale", {1, 1, 1}}, {"Position", {x, 0, 0}},
          {"LayerValue", 1},    {"LeftDay", 30}};
}

TEST(NeighbourHillTest, AShareIsReadAsTheWorkOfAnotherPlayer) {
  // A share with faults in nearly every field still gives a hill: language 7 becomes 0, the name
  // shrinks to its first character, and a diary of 9000 bytes is cut to kMostDiaryBytes.
  platform::Json share = {{"neighbor_langue", 7},
                          {"neighbor_name", "<b>Bob</b>"},
                          {"neighbor_id", kHost},
                          {"neighbor_trees", {Tree(25, 1), Tree(99, 2), Tree(-1, 3), "junk"}},
                          {"neighbor_flowers", {{{"Flower", 30}}}},
                          {"sharedDiary", std::string(9000, 'a')}};
  const auto hill = ReadShare(share);
  ASSERT_TRUE(hill);
  EXPECT_EQ(hill->langue, 0);
  EXPECT_EQ(hill->name, "<");
  EXPECT_EQ(hill->trees.size(), 2u);  // the unknown kind and the record that is no tree are left out
  EXPECT_TRUE(hill->flowers.empty());
  EXPECT_TRUE(hill->hasDiary);
  EXPECT_EQ(hill->diary.size(), kMostDiaryBytes);
  // Without a tree list or a hill id there is no hill.
  share.erase("neighbor_trees");
  EXPECT_FALSE(ReadShare(share));
  // The tree list is present here, so it is the malformed id that makes the share fail.
  EXPECT_FALSE(ReadShare({{"neighbor_id", "../x"}, {"neighbor_trees", platform::Json::array()}}));
  EXPECT_FALSE(ReadShare("not an object"));
}

TEST(NeighbourHillTest, TheViewPlantsMoreTreesForMoreEffects) {
  // A level below 0 gets the same cap as level 0.
  EXPECT_EQ(TreeCapOf(-1), 100);
  EXPECT_EQ(TreeCapOf(0), 100);
  EXPECT_EQ(TreeCapOf(1), 200);
  EXPECT_EQ(TreeCapOf(2), 500);
}

/// The guest record's rules need the build's scrambler key, which the platform holds.
class GuestRecordTest : public test::GameHarness {};

TEST_F(GuestRecordTest, CommentsKeepTheirFourPartsAndBarsBecomeQuestionMarks) {
  // The bar separates the four parts, so one inside a name or message would add a part.
  // SplitComment drops entries of three or five parts, and the whole comment would be lost.
  const std::string entry = CommentCombine(kGuest, "B|b", "hi|there", "0");
  const auto comments = SplitComment({entry, "only|three|parts", "a|b|c|d|e"});
  ASSERT_EQ(comments.size(), 1u);
  EXPECT_EQ(comments[0], (Comment{kGuest, "B?b", "hi?there", "0"}));
  const auto disliked =
      SplitComment(AddDislike({entry, CommentCombine(kHost, "h", "m", "x")}, {kGuest, kHost}));
  EXPECT_EQ(disliked[0][3], "1");
  EXPECT_EQ(disliked[1][3], "1");  // an unreadable count counts 0
}

TEST_F(GuestRecordTest, ARecordOfAnotherHillIsNoRecord) {
  // The record carries its host's id scrambled; GuestRecordOf accepts it for that hill and refuses
  // it for another, as it does a JSON array or empty text.
  const std::string record = R"({"hostId":")" + GuestScramble(kHost) + R"(","sum":3})";
  EXPECT_TRUE(GuestRecordOf(record, kHost));
  EXPECT_FALSE(GuestRecordOf(record, kGuest));
  EXPECT_FALSE(GuestRecordOf("[1]", kHost));
  EXPECT_FALSE(GuestRecordOf("", kHost));
}

TEST_F(GuestRecordTest, CountsReadFromAnotherPlayerAreBoundedAndNeverNegative) {
  // Each value fails in its own way: a negative sum becomes 0, 1e300 likes stop at a million, text
  // in place of a number counts 0, and a comment list that does not parse is left unset.
  const platform::Json record = {{"sum", -5}, {"likes", 1e300}, {"songpops", "many"}, {"allComments", "{"}};
  const GuestVisit read = ReadGuestVisit(record);
  EXPECT_EQ(read.sum, 0);
  EXPECT_EQ(read.likes, 1'000'000);
  EXPECT_EQ(read.songpops, 0);
  EXPECT_FALSE(read.allComments);
}

TEST_F(GuestRecordTest, AVisitAddsItsLikesSongsAndCommentToTheHostsRecord) {
  GuestVisit read;
  read.sum = 2;
  read.likes = 4;
  read.songpops = 10;
  // The note adds 5 likes and 3 songs to the 4 and 10 already read, giving 9 and 13, and the visit
  // itself raises the sum from 2 to 3.
  VisitNote note{kHost, kGuest, "B.", 5, 3, "lovely", {}, "2026-6-14", false, ""};
  platform::Json written = NoteVisit(platform::Json::object(), read, note);
  // GuestScramble undoes itself: applied to a scrambled value it gives back the plain text.
  EXPECT_EQ(GuestScramble(written["hostId"].get<std::string>()), kHost);
  EXPECT_EQ(written["sum"], 3);
  EXPECT_EQ(written["likes"], 9);
  EXPECT_EQ(written["songpops"], 13);
  EXPECT_EQ(GuestScramble(written["likesPeople"].get<std::string>()), "B.");
  EXPECT_EQ(GuestScramble(written["newNeighbor"].get<std::string>()), kGuest);
  const GuestVisit after = ReadGuestVisit(written);
  ASSERT_TRUE(after.allComments);
  EXPECT_EQ(SplitComment(*after.allComments)[0][2], "lovely");
  EXPECT_EQ(written["diarydate"], "2026-6-14");
  // A report takes nine likes away, never below none, and empties the names of those who liked.
  note.like = -9;
  note.message.clear();
  // This write starts from the first one read back, so 9 likes less 9 gives 0.
  written = NoteVisit(written, after, note);
  EXPECT_EQ(written["likes"], 0);
  EXPECT_EQ(GuestScramble(written["likesPeople"].get<std::string>()), "");
}

TEST_F(GuestRecordTest, TheHostIsPaidTheRecordsSongsAndABonusForEachVisit) {
  GuestVisit visit;
  visit.sum = 5;
  // The record has no songs, so the 3 passed in is paid, plus 5 visits at 30 each: 153.
  EXPECT_EQ(ReportVisits(visit, 3, 30, false).songpops, 3 + 150);
  visit.songpops = 10;
  // Ten songs twice, 500 on top and 5 visits at 25 make 645; the 3 passed in does not count here.
  EXPECT_EQ(ReportVisits(visit, 3, 25, true).songpops, 10 * 2 + 500 + 5 * 25);
}

TEST(GuestRewardTest, TheReportNamesThreeFansAndMarksTheRest) {
  struct Case {
    const char* names;
    const char* shown;
  };
  // Three names fit unchanged. From the fourth on, the rest become an ellipsis right after the
  // third, and the cut goes by names, so a long name stays whole.
  const Case cases[] = {{"", ""},
                        {"松", "松"},
                        {"A, B, C", "A, B, C"},
                        {"A, B, C, D", "A, B, C…"},
                        {"森森森森森森森森, B, C, D, E", "森森森森森森森森, B, C…"}};
  for (const Case& c : cases) EXPECT_EQ(FirstNames(c.names, 3), c.shown) << c.names;
}

TEST(GuestRewardTest, AFifthOfTheSongsTwoAndAHalfTimesForAStranger) {
  EXPECT_EQ(VisitReward(4, true), 0);
  // The factor applies before rounding down: 4 / 5 * 2.5 is 2, whereas a fifth rounded first would
  // give 0.
  EXPECT_EQ(VisitReward(4, false), 2);
  EXPECT_EQ(VisitReward(51, true), 10);
}

}  // namespace
}  // namespace knoll
