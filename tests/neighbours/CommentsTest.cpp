/*
 * Checks how visitors' comments are filtered, disliked and shown. The first tests call the plain
 * rules directly, with the dislike limit and the list of reported ids held by the caller. The
 * later ones drive the Showcomment panel: LoadComments filters a day's entries into the shared
 * ShowcommentState, the pigeon is active while there is something to read, and Like and Dislike
 * act on the comment being shown.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "neighbours/CommentRules.h"
#include "neighbours/GuestRecord.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/Showcomment.h"
#include "neighbours/WideBlock.h"
#include "platform/store/SaveStore.h"
#include "shell/SettingMasterState.h"
#include "tests/support/GameHarness.h"

namespace knoll {
namespace {

const std::string kAnn = "0123456789abcdef0123456789abcdef";
const std::string kBen = "fedcba9876543210fedcba9876543210";
const std::string kCat = "11111111111111111111111111111111";

TEST(CommentRulesTest, TheHostKeepsWhatOneVisitorAtMostDislikedFromWritersNotBlocked) {
  struct Case {
    std::string count;
    bool blockedHere, blockedWidely, kept;
  };
  // A count of 2 is enough to drop a comment. Counts that are no number or are negative do not
  // drop it, while either block flag does so even at a count of 0.
  const Case cases[] = {{"0", false, false, true}, {"1", false, false, true},  {"2", false, false, false},
                        {"x", false, false, true}, {"-1", false, false, true}, {"0", true, false, false},
                        {"0", false, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(HostKeeps({kAnn, "A", "hi", c.count}, c.blockedHere, c.blockedWidely), c.kept) << c.count;
}

TEST(CommentRulesTest, TheMailboxReminderComesSixTimesEveryThirdRead) {
  std::vector<int> reads;
  // The counter is raised before each call, so the rule sees 0 on the first read. It is due at 0,
  // 3, 6, 9, 12 and 15, which are reads 1 to 16 in steps of three; 18 and later multiples stay
  // silent.
  int stored = -1;
  for (int read = 1; read <= 30; ++read)
    if (MailboxReminderDue(++stored)) reads.push_back(read);
  EXPECT_EQ(reads, (std::vector<int>{1, 4, 7, 10, 13, 16}));
}

TEST(CommentRulesTest, OnlyTheFirstDislikeOfAVisitIsReportedAndUndoingItRestoresTheCount) {
  Comment ann{kAnn, "A", "hi", "0"}, ben{kBen, "B", "yo", "7"};
  std::vector<std::string> badid;
  int limit = 0;
  bool annDisliked = false, benDisliked = false;
  EXPECT_TRUE(ToggleDislike(ann, annDisliked, limit, badid).report);
  EXPECT_EQ(ann[3], "1");
  // The second dislike still raises the count from 7 to 8, but the id is not added to badid.
  EXPECT_FALSE(ToggleDislike(ben, benDisliked, limit, badid).report);
  EXPECT_EQ(ben[3], "8");
  EXPECT_EQ(badid, (std::vector<std::string>{kAnn}));
  // Toggling a comment already disliked takes the dislike back: the count returns from 1 to 0 and
  // the id leaves badid.
  ToggleDislike(ann, annDisliked, limit, badid);
  EXPECT_FALSE(annDisliked);
  EXPECT_EQ(ann[3], "0");
  EXPECT_TRUE(badid.empty());
  // The fourth dislike of a visit stores the limit; with it stored nothing is reported.
  EXPECT_FALSE(ToggleDislike(ann, annDisliked, limit, badid).storeLimit);
  bool again = false;
  Comment other{kCat, "C", "m", "0"};
  // This is the fourth dislike after ann, ben and ann once more; the undo between them is not one.
  EXPECT_TRUE(ToggleDislike(other, again, limit, badid).storeLimit);
  int stored = 3;
  bool fresh = false;
  // With a limit of 3 passed in, even the first dislike of a fresh visit goes unreported.
  EXPECT_FALSE(ToggleDislike(other, fresh, stored, badid).report);
}

/// A host's own hill with the pigeon and its mail, as the hill builds them.
class ShowcommentTest : public test::GameHarness {
 protected:
  ShowcommentTest() {
    EntreStatics().seed_id = kCat;
    pigeon = &world->Create("pigeon");
    Object& mail = world->Create("mail");
    panel = &mail.Add<Showcomment>();
    // The panel starts switched off, so a test can load its comments first and then open it.
    mail.SetActive(false);
    Showcomment::Wake(*pigeon);
    Frames(1);
  }
  static std::string Entry(const std::string& id, const std::string& message,
                           const std::string& count = "0") {
    return CommentCombine(id, "N", message, count);
  }

  Object* pigeon;
  Showcomment* panel;
};

TEST_F(ShowcommentTest, TheDailyReadKeepsWhatMayBeShownAndTheNextRunFindsIt) {
  SaveCloudMaster::AddForbidden(kBen);
  // One of the five entries survives. The others fail on a blocked writer, a count of 2, three
  // parts instead of four, and an id that is no hill id.
  EXPECT_TRUE(
      Showcomment::LoadComments({Entry(kAnn, "lovely"), Entry(kBen, "blocked"),
                                 Entry(kAnn, "twice disliked", "2"), "a|b|c", Entry("not a hill", "who?")},
                                "2026-6-14"));
  EXPECT_TRUE(pigeon->ActiveSelf());
  const auto& kept = Statics<ShowcommentState>().allcomments;
  ASSERT_TRUE(kept);
  ASSERT_EQ(kept->size(), 1u);
  EXPECT_EQ((*kept)[0][2], "lovely");

  NewRun();
  // The hill id and the pigeon are set up again for the new run; the comments are not loaded
  // again, so Wake has to find those kept by the run before.
  EntreStatics().seed_id = kCat;
  Object& bird = world->Create("pigeon");
  Showcomment::Wake(bird);
  EXPECT_TRUE(bird.ActiveSelf());
  ASSERT_TRUE(Statics<ShowcommentState>().allcomments);
  EXPECT_EQ(Statics<ShowcommentState>().comment_diarydate, "2026-6-14");
  // A read that keeps nothing sends the pigeon away.
  EXPECT_FALSE(Showcomment::LoadComments({Entry(kAnn, "no", "5")}, "2026-6-15"));
  EXPECT_FALSE(bird.ActiveSelf());
}

TEST_F(ShowcommentTest, ASecondDislikeWhileTheMarkIsDarkBlocksNobodyUnread) {
  ASSERT_TRUE(
      Showcomment::LoadComments({Entry(kAnn, "mean"), Entry(kBen, "kind"), Entry(kCat, "warm")}, "d"));
  panel->object().SetActive(true);
  Frames(1);
  panel->Dislike();
  // The first dislike blocks kAnn and leaves the text in place for a while. Another Dislike or
  // Like in that time must do nothing, or it would hit kBen's comment, which the player has not
  // seen yet.
  panel->Dislike();
  panel->Like();
  EXPECT_TRUE(SaveCloudMaster::HaveForbidden(kAnn));
  EXPECT_FALSE(SaveCloudMaster::HaveForbidden(kBen));
  EXPECT_EQ(panel->text, "mean");
  // The extra tenth of a second carries the wait safely past the end of the mark.
  Seconds(Showcomment::kDislikedSeconds + 0.1);
  // The comment that moved into its place shows next; none is passed over.
  EXPECT_EQ(panel->text, "kind");
  panel->Like();
  // The disliked comment has left the list, so index 0 is now kBen's, and liking it writes the
  // mark into the count part.
  EXPECT_EQ((*Statics<ShowcommentState>().allcomments)[0][3], std::string(kLikedMark));
  panel->object().SetActive(false);
  EXPECT_TRUE(SaveCloudMaster::IsNeighbor(kBen));
}

}  // namespace
}  // namespace knoll
