/*
 * Runs the upload and download of a hill against a fake HTTP server, next to tests of the helpers
 * for cloud files and of the exchange of local files by SyncHill. Both directions begin by
 * downloading the sync info, and what it says about the hill and its trees decides whether files
 * follow. Tests therefore answer "info" first and then the files by name. Progress is read from
 * shared state such as UploadState and PlayerAccount, and from the list of requests.
 */
#include <gtest/gtest.h>

#include "engine/Object.h"
#include "garden/GardenState.h"
#include "neighbours/SaveCloudMaster.h"
#include "platform/store/Base64.h"
#include "platform/store/Json.h"
#include "platform/store/Random.h"
#include "server/CloudController.h"
#include "server/CloudFiles.h"
#include "server/DownLoad.h"
#include "server/DownLoadState.h"
#include "server/ExchangeFile_Server.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "server/SyncHill.h"
#include "server/Upload.h"
#include "server/UploadState.h"
#include "shell/EntreSceneState.h"
#include "shell/TempSave.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using test::FakeHttp;

// The id of the local hill. The sync info carries its MD5 hash and not the id itself.
constexpr const char* kHill = "0123456789abcdef0123456789abcdef";

TEST(CloudFiles, ThePrologueIndexRewritesItsIds) {
  const auto index =
      LetterIndex("id,date,text\n11152,2026-3-1,a\n11052,2026-3-2,b\n20031,2026-3-3,\"c,d\"\n", true);
  ASSERT_TRUE(index);
  // The heading stays whole, while the rows lose their text, so the quoted comma in the last row
  // does no harm. The ids change in different ways: 11152 becomes 152, 11052 becomes 02, and 20031
  // is left alone.
  EXPECT_EQ(*index,
            (std::vector<std::string>{"id,date,text", "152,2026-3-1", "02,2026-3-2", "20031,2026-3-3"}));
  EXPECT_FALSE(LetterIndex("", false));
  EXPECT_TRUE(IsBranchLetter("20031", false));
  // The same id gets two answers: 20012 is a branch letter only when the second argument is true.
  EXPECT_FALSE(IsBranchLetter("20012", false));
  EXPECT_TRUE(IsBranchLetter("20012", true));
  // A cell with a comma or quotes is put in quotes and its own quotes are doubled. A plain cell
  // stays as it is.
  EXPECT_EQ(CsvCell("a \"b\", c"), "\"a \"\"b\"\", c\"");
  EXPECT_EQ(CsvCell("plain"), "plain");
}

TEST(CloudFiles, ARebuiltBranchLetterTakesTheKeptBranchElseTheHillsOrADrawnOne) {
  // The fixed seed makes the draws below the same in every run.
  platform::Random random(7);
  const auto hill = [] { return std::string("2"); };
  EXPECT_EQ(RebuiltBranch("1", false, hill, random), "1");
  EXPECT_EQ(RebuiltBranch("", false, hill, random), "2") << "the oldest tree of this hill chooses";
  // A kept value that is neither 1 nor 2 counts as none, so the hill is asked.
  EXPECT_EQ(RebuiltBranch("x", false, hill, random), "2");
  // A valid kept branch also wins when the second argument is true. A draw takes place only
  // without one.
  EXPECT_EQ(RebuiltBranch("2", true, hill, random), "2");
  int ones = 0;
  for (int draw = 0; draw < 200; ++draw) {
    const std::string branch = RebuiltBranch("", true, hill, random);
    ASSERT_TRUE(branch == "1" || branch == "2");
    ones += branch == "1";
  }
  // A fair draw gives about 100 ones in 200. The bounds lie more than five standard deviations
  // away, so they catch a lopsided draw without being sensitive to the seed.
  EXPECT_GT(ones, 60);
  EXPECT_LT(ones, 140);
}

TEST(CloudFiles, TheAutomaticUploadComesFromSixOClockOfTheNextDay) {
  using platform::DateTime;
  EXPECT_TRUE(CloudUploadDue("", *DateTime::Make(2026, 6, 15, 9, 0)));
  // A date that can't be read counts as no upload yet, so the upload is due and not blocked for
  // good.
  EXPECT_TRUE(CloudUploadDue("not a day", *DateTime::Make(2026, 6, 15, 9, 0)));
  EXPECT_FALSE(CloudUploadDue("2026-6-15", *DateTime::Make(2026, 6, 15, 23, 0)));
  // The new day begins at six and not at midnight: 5:59 on the 16th still belongs to the upload of
  // the 15th, and one minute later the next is due.
  EXPECT_FALSE(CloudUploadDue("2026-6-15", *DateTime::Make(2026, 6, 16, 5, 59)));
  EXPECT_TRUE(CloudUploadDue("2026-6-15", *DateTime::Make(2026, 6, 16, 6, 0)));
}

/// A hill with the file exchange and the cloud objects, and an account.
class CloudTest : public test::ServerFixture {
 protected:
  // Builds the objects as the controller expects them, with the upload and the download below the
  // cloud object and linked by pointers. It then fills in a complete account and a loaded hill of
  // three trees, so that each test has to spoil just the condition it is about.
  CloudTest() {
    Object& host = world->Create("exchange");
    host.Add<ExchangeFile_Server>();
    Object& cloud = world->Create("cloud");
    CloudController& gate = cloud.Add<CloudController>();
    gate.upload = &world->Create("upload", &cloud).Add<Upload>();
    gate.downLoad = &world->Create("download", &cloud).Add<DownLoad>();
    Frames(1);
    Statics<EntreSceneState>().seed_id = kHill;
    PlayerAccount::Set(PlayerAccount::playerCloudId, "a1");
    PlayerAccount::Set(PlayerAccount::playerHCode, "CODE");
    PlayerAccount::Set(PlayerAccount::playerEmail, "mei@moss.org");
    // This save also creates Save1.hlf on disk, the file that the upload tests send and the
    // download test reads.
    Platform().store->Save("seed_id", std::string(kHill));
    TreeMasterState& trees = Statics<TreeMasterState>();
    trees.loaded = true;
    trees.all_my_trees.resize(3);
  }
  // Builds the reply to a request for the sync info. The info is itself JSON but travels as a text
  // in Data, so it is dumped once on its own and once more with its wrapper.
  static std::string Info(const std::string& hill, int trees) {
    return platform::Json{{"Data", platform::Json{{"SaveFileId", MD5::GetMD5Hash(hill)},
                                                  {"Date", "2026-6-1"},
                                                  {"Local", "elsewhere"},
                                                  {"TreeAmount", trees}}
                                       .dump()}}
        .dump();
  }
  // Every file goes to the same URL, so the name has to be read from the body. Requests already
  // answered are counted too.
  int Uploads(const std::string& file) {
    int count = 0;
    for (const auto& r : http.requests)
      if (r.url.ends_with("/cloud/upload") && platform::Json::parse(r.body)["FileName"] == file) ++count;
    return count;
  }
  // Lets frames pass until a download of this file can be answered, and gives up after 200. A
  // request that Finish does not accept is passed over, so a later one for the same file still
  // gets its turn.
  bool AnswerDownload(const std::string& file, const platform::HttpReply& reply) {
    for (int frame = 0; frame < 200; ++frame) {
      for (std::size_t i = 0; i < http.requests.size(); ++i)
        if (http.requests[i].url.ends_with("/cloud/download") &&
            platform::Json::parse(http.requests[i].body)["FileName"] == file && http.Finish(i, reply))
          return true;
      Frames(1);
    }
    return false;
  }
};

TEST_F(CloudTest, TheHillsSharingStartsTheAutomaticUploadOnEachNewDay) {
  Platform().prefs->SetString("uploadDate", "2026-6-15");
  Trust();
  Object& sharing = world->Create("sharing");
  sharing.Add<SaveCloudMaster>();
  // Longer than the wait of about 25 seconds measured below, so no request here means that none is
  // coming.
  Seconds(30);
  EXPECT_EQ(http.CountOf("/cloud/download"), 0);  // uploaded today already
  // Ten o'clock on the next day is past six, so the upload is due again.
  clock.Set(*platform::DateTime::Make(2026, 6, 16, 10));
  Trust();
  ASSERT_TRUE(sharing.SendMessage("CheckVisites"));
  // These two steps enclose the delay: nothing has gone out after 24 seconds, and the request is
  // there after 26.
  Seconds(24);
  EXPECT_EQ(http.CountOf("/cloud/download"), 0);
  Seconds(2);
  EXPECT_TRUE(AnswerDownload("info", FakeHttp::Refused()));
}

TEST_F(CloudTest, NoAutomaticUploadWithoutAnEmailOrWithUntrustedTime) {
  // Each round breaks one condition and keeps the other: first trusted time without an email, then
  // an email without trusted time.
  for (const bool email : {false, true}) {
    PlayerAccount::Set(PlayerAccount::playerEmail, email ? "mei@moss.org" : "");
    if (email)
      EntreStatics().realTime = false;
    else
      Trust();
    world->Create("sharing").Add<SaveCloudMaster>();
    Seconds(30);
    EXPECT_EQ(http.CountOf("/cloud/download"), 0) << email;
    // The next round creates an object of the same name, so this one has to be gone first.
    world->Destroy(*world->Find("sharing"));
    Frames(1);
  }
}

TEST_F(CloudTest, SyncInfoThatDoesNotArriveOverwritesNothing) {
  CloudController::UploadFiles(false, false);
  ASSERT_TRUE(AnswerDownload("info", FakeHttp::Refused()));
  Seconds(6);
  EXPECT_EQ(http.CountOf("/cloud/upload"), 0);
  EXPECT_FALSE(Statics<UploadState>().uploading);
  // A refused connection is no word of the server, so the login is kept.
  EXPECT_EQ(PlayerAccount::Code(), "CODE");
}

TEST_F(CloudTest, AnotherHillsCopyIsNeverOverwritten) {
  CloudController::UploadFiles(false, false);
  // The hash in this info differs from that of kHill. The upload stops there, even though the
  // account itself is valid.
  ASSERT_TRUE(AnswerDownload("info", FakeHttp::Ok(Info("ffffffffffffffffffffffffffffffff", 4))));
  Seconds(2);
  EXPECT_EQ(http.CountOf("/cloud/upload"), 0);
  EXPECT_EQ(PlayerAccount::Id(), "");
  EXPECT_EQ(PlayerAccount::Email(), "");
  EXPECT_EQ(PlayerAccount::Code(), "CODE");
}

TEST_F(CloudTest, AnUploadIsDoneOnlyWhenEveryFileAndTheInfoAreTaken) {
  // Creates the second document, so two files are to be sent: Save1.hlf and Save2.hlf.
  Platform().store->Save("birthday", std::string("2000-3-15"), "Save2.hlf");
  CloudController::UploadFiles(false, true);
  ASSERT_TRUE(AnswerDownload("info", FakeHttp::Ok(R"({"Data":""})")));
  Seconds(2);
  EXPECT_EQ(Uploads("Save1.hlf"), 1);
  EXPECT_EQ(Uploads("Save2.hlf"), 1);
  EXPECT_EQ(Uploads("diary.csv"), 0);  // no diary yet
  EXPECT_EQ(Statics<UploadState>().needToBeUpload, 2);
  ASSERT_TRUE(Answer("/cloud/upload", FakeHttp::Ok("{}")));
  Frames(5);
  // The info is sent last, once the files it describes have been taken.
  EXPECT_EQ(Uploads("info"), 1);
  // The sync info has not been taken yet: the account stays and no upload date is known.
  EXPECT_TRUE(PlayerAccount::Stored());
  EXPECT_EQ(Platform().prefs->GetString("uploadDate", ""), "");
  ASSERT_TRUE(Answer("/cloud/upload", FakeHttp::Ok("{}")));
  Frames(3);
  EXPECT_FALSE(Statics<UploadState>().uploading);
  // The upload was started with true as its second argument. The account goes away at this point,
  // after the info is taken, and not while something could still fail.
  EXPECT_FALSE(PlayerAccount::Stored());
  EXPECT_NE(Platform().prefs->GetString("uploadDate", ""), "");
  // The info is a text inside the JSON of the body, so it takes two rounds of parsing to reach it.
  const platform::Json info =
      platform::Json::parse(platform::Json::parse(http.requests.back().body)["Data"].get<std::string>());
  EXPECT_EQ(info["SaveFileId"], MD5::GetMD5Hash(kHill));
  EXPECT_EQ(info["TreeAmount"], 3);
}

TEST_F(CloudTest, AFailedFileLeavesTheAccountAndSaysSoAfterThirtySeconds) {
  CloudController::UploadFiles(false, true);
  ASSERT_TRUE(AnswerDownload("info", FakeHttp::Ok(R"({"Data":""})")));
  Seconds(2);
  http.AnswerAll("/cloud/upload", FakeHttp::Refused());
  // Just past the thirty seconds the upload waits for its files. It then has to end by itself, or
  // the uploading state would stay on.
  Seconds(31);
  EXPECT_EQ(Uploads("info"), 0);
  EXPECT_FALSE(Statics<UploadState>().uploading);
  EXPECT_TRUE(PlayerAccount::Stored());
}

TEST_F(CloudTest, ACopyWithTreesIsNotReplacedByAnEmptyHillForTheRestOfTheRun) {
  // The hill is now empty, while the info below reports twelve trees for the same hill. The
  // matching hash alone must not let the upload through.
  Statics<TreeMasterState>().all_my_trees.clear();
  CloudController::UploadFiles(false, false);
  ASSERT_TRUE(AnswerDownload("info", FakeHttp::Ok(Info(kHill, 12))));
  Seconds(2);
  // A second attempt with another first argument sends nothing either, so the refusal holds beyond
  // the call that met it.
  CloudController::UploadFiles(true, false);
  Seconds(2);
  EXPECT_EQ(http.CountOf("/cloud/upload"), 0);
}

TEST_F(CloudTest, ADownloadWithAFileMissingReplacesNothing) {
  TempSave::SetString("cloudLocalId", "");
  CloudController::DownloadFiles(true);
  // Another hill's info stops an upload, but a download goes on with it, since fetching that hill
  // is the purpose.
  ASSERT_TRUE(AnswerDownload("info", FakeHttp::Ok(Info("ffffffffffffffffffffffffffffffff", 4))));
  // The local document serves as the cloud's copy, which makes this part of the download valid.
  // The refused Save2.hlf is then what stops it.
  const std::string sealed = Platform().store->FileBytes("Save1.hlf");
  ASSERT_TRUE(AnswerDownload("Save1.hlf",
                             FakeHttp::Ok(platform::Json{{"Data", platform::Base64Encode(sealed)}}.dump())));
  ASSERT_TRUE(AnswerDownload("Save2.hlf", FakeHttp::Refused()));
  ASSERT_TRUE(AnswerDownload("diary.csv", FakeHttp::Ok(R"({"Data":""})")));
  Seconds(3);
  // The download reports its end even though it failed, so this state alone does not mean that a
  // new hill was put in place.
  EXPECT_EQ(TempSave::GetString("downloading", ""), "finish");
  EXPECT_EQ(PlayerAccount::Id(), "a1");
  // It stopped before the letters, so the "sync" scene never comes.
  EXPECT_FALSE(world->Find("download")->Get<DownLoad>()->finishDownloadLettre);
}

TEST_F(CloudTest, TheSyncKeepsTheOldHillAndFinishesAfterACut) {
  ASSERT_TRUE(platform::WriteFileBytes(files, "old diary", dataDir / "diary.csv"));
  ASSERT_TRUE(platform::WriteFileBytes(files, "old letters", dataDir / "letter.csv"));
  files.MakeFolders(dataDir / "cloud");
  ASSERT_TRUE(platform::WriteFileBytes(files, "new diary", dataDir / "cloud" / "diary.csv"));
  // The downloaded set has a diary and a main document but no letters. That gap is what the check
  // on letter.csv depends on.
  ASSERT_TRUE(platform::WriteFileBytes(files, Platform().store->FileBytes("Save1.hlf"),
                                       dataDir / "cloud" / "Save1.hlf"));
  ASSERT_TRUE(SyncHill::CloudToLocal());
  EXPECT_EQ(platform::ReadFileBytes(files, dataDir / "diary.csv"), "new diary");
  EXPECT_FALSE(files.Exists(dataDir / "letter.csv"));  // the new hill has no letters
  // The letters were moved aside and not lost, which lets Restore bring them back below.
  EXPECT_EQ(platform::ReadFileBytes(files, dataDir / "oldLocal" / "letter.csv"), "old letters");
  // The plan has to go once its steps are done, because a plan that is found at the next start is
  // carried out.
  EXPECT_FALSE(files.Exists(dataDir / "sync.plan"));

  ASSERT_TRUE(SyncHill::Restore());
  EXPECT_EQ(platform::ReadFileBytes(files, dataDir / "diary.csv"), "old diary");
  EXPECT_EQ(platform::ReadFileBytes(files, dataDir / "letter.csv"), "old letters");

  // A plan written before a cut is carried out at the next start.
  ASSERT_TRUE(platform::WriteFileBytes(files, "staged", dataDir / "diary.csv.sync"));
  // The first step puts diary.csv.sync in the place of diary.csv, and the second deletes the
  // letters. The staged file has to exist before the plan does, as the plan relies on it.
  ASSERT_TRUE(platform::WriteFileBytes(files, "move diary.csv\nremove letter.csv\n", dataDir / "sync.plan"));
  CompletePendingSync();
  EXPECT_EQ(platform::ReadFileBytes(files, dataDir / "diary.csv"), "staged");
  EXPECT_FALSE(files.Exists(dataDir / "letter.csv"));
  EXPECT_FALSE(files.Exists(dataDir / "sync.plan"));
}

}  // namespace
}  // namespace knoll
