/*
 * Runs a hill's letter schedule on a small calendar through simulated time, and checks which
 * letters come, in what order and under which date. A test sets its trees, and any letters that
 * came earlier, before Hill starts the scene. Next then lets time pass until the button shows, and
 * reads the letter. The letter file outlasts NewRun, so a later run goes on from what was filed
 * before it.
 */
#include <gtest/gtest.h>

#include "letters/AnimalMaster.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "shell/TempSave.h"
#include "tests/letters/LettersFixture.h"

namespace knoll {
namespace {

using platform::DateTime;

// Starts are written in a story year that runs from March 2020 into March 2021. A demand such as
// 11>1;3>1 asks for one tree of kind 11 and one of kind 3, while the choice row names the treename
// column that decides its branch.
constexpr const char* kSchedule =
    "id,start,end,sort,demand,animal\n"
    "1001,2020-3-21,,main,,\n"
    "1002,2020-5-20,,main,,4\n"
    "10121,2020-6-12,,serial,11>1,\n"
    "10122,2020-6-12,,serial,11>1;3>1,\n"
    "2001,2020-6-13,,choice,g,\n"
    "1003,2020-6-14,2020-6-20,main,,\n"
    "1019,2020-12-21,,main,,\n"
    "1020,2021-1-5,,main,,\n"
    "1021,2021-1-20,,main,,\n"
    "1025,2021-3-12,,main,,\n";

class ScheduleTest : public test::LettersFixture {
 protected:
  ScheduleTest() {
    WriteAsset("date", kSchedule);
    WriteAsset("date_wedge", "id,start,end,sort,demand,animal\n1,2021-2-1,,main,,\n2,2021-2-12,,main,,\n");
    // The choice letter 2001 has no text under its own id, only under 20011 and 20012, its id
    // followed by the branch.
    std::string plot = "id,plot\n";
    for (const char* id : {"1001", "1002", "10121", "10122", "20011", "20012", "1003", "1019", "1020", "1021",
                           "1025", "1", "2"})
      plot += std::string(id) + ",Letter " + id + "|line$page two\n";
    WriteAsset("Plot/en", plot);
    // Column g gives the branch: pinus leads to 2, the other three trees to 1.
    WriteAsset("treename", "id,g\nprunus,1\npinus,2\nmorus,1\namygdalus,1\n");
  }

  /// Lets the schedule walk and fetch, then reads what came.
  std::string Next(double seconds = 8) {
    // Stops at the first step that finds a letter waiting, so the seconds are an upper limit. An
    // empty id means that none came in that time.
    for (double passed = 0; passed < seconds && !Waiting(); passed += 0.1) Pass(0.1, 0.1);
    if (!Waiting()) return "";
    const std::string id = letterStore->myid;
    Read();
    Pass(2, 0.1);
    return id;
  }

  /// Files a letter as if it had come earlier.
  void Filed(const std::string& id, const std::string& date) {
    LetterFile::Store(files, LetterFile::PathIn(dataDir, false), id, date, "x");
  }
};

TEST_F(ScheduleTest, TheFirstLetterIsFiledAndTheNextComesFiveHundredSecondsAfterIt) {
  Trees({Tree::prunus});
  Hill();
  EXPECT_EQ(Next(), "1001");
  EXPECT_EQ(LettreStatics().lettreState, NewLettreState::LettreState::haveRead);
  // Read at once, the next letter still waits its 500 s.
  Pass(450, 0.1);
  EXPECT_FALSE(Waiting());
  // The 2 s that Next passes after reading and the 450 s above stay short of 500. Up to 60 s more
  // reach 512.
  EXPECT_EQ(Next(60), "1002");
  // Both came more than fifteen days after their start, so they carry it.
  EXPECT_EQ(letterStore->GetRealLettreDate("1001"), "2026/3/21");
  // On 15 June the two letters are 86 and 26 days past their starts. The day is the row's, the
  // year the player's own.
  EXPECT_EQ(letterStore->GetRealLettreDate("1002"), "2026/5/20");
  EXPECT_TRUE(AnimalMaster::AnimalExist(static_cast<Animal>(4)));
  EXPECT_EQ(Saved("my_animalNotes"), platform::Json::parse("[4]"));
}

TEST_F(ScheduleTest, ASerialLetterWaitsForItsTreesAndAChoiceFollowsTheOldestTree) {
  Filed("1001", "2026/3/21");
  Filed("1002", "2026/6/10");
  // Pinus comes first and so is the oldest tree, which sends the choice letter to branch 2.
  Trees({Tree::pinus, Tree::morus});
  Hill();
  EXPECT_EQ(Next(), "10121");
  // 10122 needs an amygdalus too: the walk passes it by, to the choice letter of the evergreen branch.
  EXPECT_EQ(Next(520), "2001");
  EXPECT_EQ(Saved("sheshen_branches"), platform::Json::parse(R"({"2001":"2"})"));
  EXPECT_EQ(Next(520), "1003");

  // A new scene walks from the start again and finds 10122 once the tree is there.
  NewRun();
  Trees({Tree::pinus, Tree::morus, Tree::amygdalus});
  Hill();
  EXPECT_EQ(Next(), "10122");
  // The file keeps the order of arrival, so 10122 stands last although its row comes before 2001.
  EXPECT_EQ(Ids(), "1001 1002 10121 2001 1003 10122");
  // The choice letter's text was its branch's, filed under the row's id.
  EXPECT_NE(
      platform::ReadFileBytes(files, LetterFile::PathIn(dataDir, false)).find("2001,2026/6/15,Letter 20012|"),
      std::string::npos);
}

TEST_F(ScheduleTest, TheOtherBranchComesWithADeciduousOldestTree) {
  // With the serial letters filed already, 2001 is the first row still to come.
  for (const char* id : {"1001", "1002", "10121", "10122"}) Filed(id, "2026/6/12");
  Trees({Tree::prunus, Tree::morus, Tree::amygdalus});
  Hill();
  EXPECT_EQ(Next(), "2001");
  EXPECT_EQ(Saved("sheshen_branches"), platform::Json::parse(R"({"2001":"1"})"));
  EXPECT_EQ(schedule->GetSheshenBranchInCsv("2001"), "1");
}

TEST_F(ScheduleTest, NothingComesWithoutTreesOrTrustedTime) {
  Trees({});
  Hill();
  EXPECT_EQ(Next(), "");
  NewRun();
  Trees({Tree::prunus});
  Hill();
  // Turned off only after Hill, because Hill calls Trust while it builds the scene.
  EntreStatics().realTime = false;
  // 300 steps of 0.05 s make 15 s, nearly twice the 8 s in which Next finds a due letter.
  for (int i = 0; i < 300; ++i) {
    clock.Advance(0.05);
    world->Frame(0.05);
  }
  EXPECT_FALSE(Waiting());
}

TEST_F(ScheduleTest, WithNothingDueTheLetterOfTheDayIsAskedOfTheServerOnce) {
  // These are the rows started by 15 June; the next one, 1019, starts in December.
  for (const char* id : {"1001", "1002", "10121", "10122", "2001", "1003"}) Filed(id, "2026/6/12");
  Trees({Tree::prunus});
  world->Create("Server").Add<GetDataFromServer>();
  Hill();
  Pass(8, 0.1);
  ASSERT_FALSE(http.requests.empty());
  // The id is a 9 followed by the story date 2020-06-15, not the player's year 2026.
  EXPECT_NE(http.requests.back().url.find("plot/920200615"), std::string::npos) << http.requests.back().url;
  http.AnswerAll("", test::FakeHttp::Ok("\"no_data\""));
  Pass(600, 0.1);
  EXPECT_FALSE(Waiting());
  // The day is demanded: a new scene on the same day does not walk again.
  const std::size_t asked = http.requests.size();
  // Only the scene is replaced here, without NewRun, so the shared state of the run stays.
  Leave();
  Hill();
  Pass(20, 0.1);
  EXPECT_EQ(http.requests.size(), asked);
}

TEST_F(ScheduleTest, ANewPlayerInPrologueTimeReadsThePrologueFromTheNextRun) {
  clock.Set(*DateTime::Make(2027, 2, 20, 10));
  Trees({Tree::prunus});
  Hill();
  EXPECT_EQ(Next(), "");
  // The first run brings no letter and only leaves this mark, which the next run finds.
  EXPECT_EQ(TempSave::GetInt("wedgeLetter", 0), 1);

  NewRun();
  Trees({Tree::prunus});
  Hill();
  EXPECT_EQ(Next(), "1");
  EXPECT_EQ(Next(520), "2");
  // Prologue letters go to a file of their own, so the main file stays empty.
  EXPECT_EQ(Ids(), "");
  const auto prologue = platform::ParseCsv(platform::ReadFileBytes(files, LetterFile::PathIn(dataDir, true)));
  // Three rows are the header and two letters. The first is dated on its start, as 20 February is
  // 19 days after it.
  ASSERT_EQ(prologue.size(), 3u);
  EXPECT_EQ(prologue[1][1], "2027/2/1");
}

TEST_F(ScheduleTest, AfterTheTwentiethOfMarchTheMissedEndOfTheStoryIsCaughtUp) {
  Filed("1001", "2026/3/21");
  for (const char* id : {"1002", "10121", "10122", "2001", "1003", "1019"}) Filed(id, "2026/12/21");
  clock.Set(*DateTime::Make(2027, 3, 25, 10));
  Trees({Tree::prunus});
  Hill();
  EXPECT_EQ(Next(), "1020");
  EXPECT_EQ(letterStore->GetRealLettreDate("1020"), "2027/1/5");
  EXPECT_EQ(Next(520), "1021");
  // The table has no rows for 1022 to 1024, and 1025 follows 1021 directly.
  EXPECT_EQ(Next(520), "1025");
  EXPECT_EQ(Ids(), "1001 1002 10121 10122 2001 1003 1019 1020 1021 1025");
}

TEST_F(ScheduleTest, ALetterLeftOpenWhenTheSceneEndsHoldsNothingBackAfterIt) {
  Trees({Tree::prunus});
  Hill();
  Pass(8, 0.1);
  ASSERT_TRUE(Waiting());
  button->onClick.Raise();
  ASSERT_EQ(LettreStatics().lettreState, NewLettreState::LettreState::reading);
  Leave();
  // If the state stayed at reading, the next scene would start with a letter that nobody can
  // finish.
  EXPECT_EQ(LettreStatics().lettreState, NewLettreState::LettreState::haveRead);
}

}  // namespace
}  // namespace knoll
