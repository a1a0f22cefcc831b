/*
 * Checks the transfers of ExchangeFile_Server one by one against replies from a fake HTTP server.
 * A call returns a shared result at once. Its state begins as wait and turns to done or error
 * while frames run, and a read leaves its text in record. Cloud transfers also work on state that
 * outlives the single result: the counters in UploadState, the flags in DownLoadState and the
 * account in the preferences.
 */
#include "engine/Object.h"
#include "platform/store/Base64.h"
#include "server/DownLoadState.h"
#include "server/ExchangeFile_Server.h"
#include "server/UploadState.h"
#include "server/wire/Records.h"
#include "shell/EntreSceneState.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using State = ExchangeFile_Server::State;
using test::FakeHttp;

class ExchangeFileTest : public test::ServerFixture {
 protected:
  // Creates the component at the first call, so a test can prepare files and preferences before it
  // exists. The pointer is just remembered here, as the object belongs to the world.
  ExchangeFile_Server& Exchange() {
    if (!exchange_) {
      Object& host = world->Create("exchange");
      world->KeepAcrossLoads(host);
      exchange_ = &host.Add<ExchangeFile_Server>();
      Frames(1);
    }
    return *exchange_;
  }
  /// Runs until a request to this path is open and answers the newest one; then lets the caller see it.
  void Reply(const std::string& path, const platform::HttpReply& reply) {
    // A post goes out on the frame after it was asked for.
    Frames(2);
    for (int i = 0; i < 10; ++i) {
      for (std::size_t n = http.requests.size(); n-- > 0;) {
        // The request holds its exchange weakly. One that the caller has given up, or that was
        // answered before, is passed over, so old requests in the list don't catch the reply.
        const auto exchange = http.requests[n].exchange.lock();
        if (http.requests[n].url.ends_with(path) && exchange && !exchange->finished) {
          http.Finish(n, reply);
          Frames(3);
          return;
        }
      }
      Frames(1);
    }
    ADD_FAILURE() << "no request to " << path;
  }
  static std::string Record(const std::string& record) { return WriteRecord(Visite_Read{record}); }
  static std::string Cloud(const std::string& data) { return WriteRecord(Cloud_Read{data}); }
  std::string FileAt(const std::string& name) { return platform::ReadFileBytes(files, dataDir / name); }
  // Writes the account straight into the preferences, without a login over the network.
  void LogIn() {
    prefs->SetString("playerCloudId", "c0ffee");
    prefs->SetString("playerHCode", "code");
  }

 private:
  ExchangeFile_Server* exchange_ = nullptr;
};

TEST_F(ExchangeFileTest, FilesTravelAsBase64AndOnlyWholeTextsAreWritten) {
  EXPECT_EQ(ExchangeFile_Server::FileToByte("missing"), std::nullopt);
  EXPECT_EQ(ExchangeFile_Server::FileToString("missing"), "");
  // The folders deep/er don't exist yet, so saving has to create them.
  ASSERT_TRUE(ExchangeFile_Server::StringSaveFile(platform::Base64Encode("leaf\0seed"), "a.bin", "deep/er"));
  EXPECT_EQ(FileAt("deep/er/a.bin"), std::string("leaf\0seed"));
  EXPECT_EQ(ExchangeFile_Server::FileToString("deep/er/a.bin"), platform::Base64Encode("leaf\0seed"));
  ASSERT_TRUE(ExchangeFile_Server::ByteSaveFile("old", "b.txt", ""));
  // The text is decoded before the file is touched, so a bad one leaves the old content in place.
  EXPECT_FALSE(ExchangeFile_Server::StringSaveFile("not base64!", "b.txt", ""));
  EXPECT_EQ(FileAt("b.txt"), "old");
}

TEST_F(ExchangeFileTest, AHillArrivesAsBytesForItsCallerAndIsWrittenNowhere) {
  // The player's own hill lies on disk as Hill.hlf. The last check shows that a visit does not
  // write over it.
  ASSERT_TRUE(ExchangeFile_Server::ByteSaveFile("own hill", "Hill.hlf", ""));
  const auto hill = Exchange().DownLoadVisiteHill("abc", false);
  // No frame has run yet, so the caller sees a waiting result and not a missing one.
  EXPECT_EQ(hill->state, State::wait);
  Reply("/visit/read", FakeHttp::Ok(Record(platform::Base64Encode("their hill"))));
  EXPECT_EQ(hill->state, State::done);
  EXPECT_EQ(hill->record, "their hill");
  EXPECT_EQ(http.requests[0].body, R"({"ID":"abc"})");
  EXPECT_EQ(FileAt("Hill.hlf"), "own hill");
}

TEST_F(ExchangeFileTest, AHillThatIsNotWholeIsAnError) {
  // The ways a hill can fail to arrive whole: no content, a text that is not base64, a record
  // without the field, a word from the server, and no connection.
  const platform::HttpReply replies[] = {
      FakeHttp::Ok(Record("")),         FakeHttp::Ok(Record("%%%")), FakeHttp::Ok("{\"Nothing\":1}"),
      FakeHttp::Ok("\"no_such_hill\""), FakeHttp::Refused(),
  };
  for (const auto& reply : replies) {
    const auto hill = Exchange().DownLoadVisiteHill("abc", false);
    Reply("/visit/read", reply);
    EXPECT_EQ(hill->state, State::error) << reply.text;
    EXPECT_EQ(hill->record, "");
  }
  const auto silent = Exchange().DownLoadVisiteHill("abc", false);
  // No reply at all must end as an error too, once the frames allowed for waiting have run out.
  Frames(Exchange().normalWaitFrame + 5);
  EXPECT_EQ(silent->state, State::error);
}

TEST_F(ExchangeFileTest, EachRecordReadGoesToTheCallerThatStartedIt) {
  // With true as the second argument the read goes to /data/read and the record arrives as plain
  // text. With false it is a hill from /visit/read, sent as base64.
  const auto first = Exchange().DownLoadVisiteHill("first", true);
  const auto second = Exchange().DownLoadVisiteHill("second", true);
  Frames(2);
  ASSERT_EQ(http.requests.size(), 2u);
  // The second request is answered first. If the results shared one place, this reply would end
  // the first read or be overwritten by the one that follows.
  http.Finish(1, FakeHttp::Ok(Record("{\"of\":2}")));
  Frames(2);
  EXPECT_EQ(first->state, State::wait);
  EXPECT_EQ(second->record, "{\"of\":2}");
  // A null from the server means that there is no record. That is a finished read and not an
  // error.
  http.Finish(0, FakeHttp::Ok("null"));
  Frames(2);
  EXPECT_EQ(first->state, State::done);
  EXPECT_EQ(first->record, "");
  EXPECT_EQ(second->record, "{\"of\":2}");
}

TEST_F(ExchangeFileTest, ARecordReadThatFailsIsAnError) {
  // Three different failures: a word from the server, JSON of the wrong shape, and an HTTP error
  // status.
  for (const auto& reply : {FakeHttp::Ok("\"busy\""), FakeHttp::Ok("[1,2]"), FakeHttp::Status(500)}) {
    const auto record = Exchange().DownLoadVisiteHill("abc", true);
    Reply("/data/read", reply);
    EXPECT_EQ(record->state, State::error) << reply.text;
  }
}

TEST_F(ExchangeFileTest, UploadsSendTheHillAndTheRecord) {
  ASSERT_TRUE(ExchangeFile_Server::ByteSaveFile("hill", "Hill.hlf", ""));
  const auto hill = Exchange().UpLoadVisiteHill("me");
  const auto record = Exchange().UpLoadGuestData("you", "");
  Reply("/visit/insert", FakeHttp::Ok("{}"));
  // One upload fails while the other succeeds, and each result has to show its own outcome.
  Reply("/data/insert", FakeHttp::Refused());
  // The hill is read from Hill.hlf and sent as base64, while the guest record goes out as it was
  // given.
  EXPECT_EQ(http.requests[0].body, WriteRecord(Visite_Insert{"me", platform::Base64Encode("hill")}));
  EXPECT_EQ(http.requests[1].body, R"({"ID":"you","Record":""})");
  EXPECT_EQ(hill->state, State::done);
  EXPECT_EQ(record->state, State::error);
}

TEST_F(ExchangeFileTest, TheWordListIsStoredAsItArrivesAndAnErrorStopsAtOnce) {
  // DownLoadPbcCoro is a coroutine, so it has to be handed to StartRoutine to run over the frames.
  Exchange().StartRoutine(Exchange().DownLoadPbcCoro());
  Reply("/anti-words/", FakeHttp::Ok(WriteRecord(WordListReply{platform::Base64Encode("scrambled")})));
  Seconds(2);
  // Just the base64 is taken off. The content is stored as it came and not made readable on disk.
  EXPECT_EQ(FileAt("pbc.txt"), "scrambled");
  EXPECT_EQ(http.CountOf("/anti-words/"), 1);

  Exchange().StartRoutine(Exchange().DownLoadPbcCoro());
  Reply("/anti-words/", FakeHttp::Ok("\"closed\""));
  // Leaves time for a further attempt, so the count below shows that a word from the server is
  // final.
  Seconds(2);
  EXPECT_EQ(http.CountOf("/anti-words/"), 2);

  // Nothing in time: one more try, then it gives up.
  Exchange().StartRoutine(Exchange().DownLoadPbcCoro());
  // Room for two full waits with 40 spare frames each. The two earlier requests and these two
  // tries make the four below.
  Frames(2 * (Exchange().normalWaitFrame + 40));
  EXPECT_EQ(http.CountOf("/anti-words/"), 4);
  EXPECT_EQ(FileAt("pbc.txt"), "scrambled");
}

TEST_F(ExchangeFileTest, OnlyTheServersWordForgetsTheAccountCode) {
  LogIn();
  Exchange().Download_SaveFile("Save1.hlf");
  Reply("/cloud/download", FakeHttp::Refused());
  EXPECT_EQ(prefs->GetString("playerHCode"), "code");
  Exchange().Download_SaveFile("Save1.hlf");
  // The second failure is silence. Like the refused connection before it, it says nothing about
  // the account, so the code stays.
  Frames(Exchange().normalWaitFrame + 5);
  EXPECT_EQ(prefs->GetString("playerHCode"), "code");
  Exchange().Download_SaveFile("Save1.hlf");
  Reply("/cloud/download", FakeHttp::Ok("\"account_or_password_wrong\""));
  EXPECT_EQ(prefs->GetString("playerHCode"), "");
  EXPECT_EQ(http.requests[0].body, R"({"FileName":"Save1.hlf","ID":"c0ffee","Password":"code"})");
}

TEST_F(ExchangeFileTest, TheMainDocumentCountsAsDownloadedOnlyOnceItIsWritten) {
  LogIn();
  DownLoadState& download = Statics<DownLoadState>();
  const auto broken = Exchange().Download_SaveFile("Save1.hlf");
  // The server answered, but the text can't be decoded, so no file is written and the flag has to
  // stay off.
  Reply("/cloud/download", FakeHttp::Ok(Cloud("@@@@")));
  EXPECT_FALSE(download.save1_downloaded);
  EXPECT_EQ(broken->state, State::error);

  const auto friends = Exchange().Download_SaveFile("Save2.hlf");
  Reply("/cloud/download", FakeHttp::Ok(Cloud(platform::Base64Encode("friends"))));
  EXPECT_FALSE(download.save1_downloaded);
  // Downloads go to the cloud folder and not over the player's own files, which are exchanged in a
  // later step.
  EXPECT_EQ(FileAt("cloud/Save2.hlf"), "friends");

  Exchange().Download_SaveFile("Save1.hlf");
  Reply("/cloud/download", FakeHttp::Ok(Cloud(platform::Base64Encode("main"))));
  EXPECT_TRUE(download.save1_downloaded);
  EXPECT_EQ(FileAt("cloud/Save1.hlf"), "main");

  const auto info = Exchange().Download_SaveFile("info");
  // The info comes as plain text and not as base64. It is kept in DownLoadState and does not
  // become a file.
  Reply("/cloud/download", FakeHttp::Ok(Cloud(R"({"Date":"2026-6-15"})")));
  EXPECT_EQ(download.info, R"({"Date":"2026-6-15"})");
  EXPECT_FALSE(files.Exists(dataDir / "cloud/info"));
}

TEST_F(ExchangeFileTest, AnUploadFinishesOnlyWhenEveryFileAndTheSyncInfoAreTaken) {
  LogIn();
  EntreStatics().seed_id = "0123456789abcdef0123456789abcdef";
  EntreStatics().boardTime = *platform::DateTime::Make(2026, 6, 15, 9);
  ASSERT_TRUE(ExchangeFile_Server::ByteSaveFile("main", "Save1.hlf", ""));
  ASSERT_TRUE(ExchangeFile_Server::ByteSaveFile("friends", "Save2.hlf", ""));
  UploadState& upload = Statics<UploadState>();
  // The exchange compares its count of taken files with this number, so it has to be set before
  // the first upload.
  upload.needToBeUpload = 2;
  int finished = 0;
  const Subscription heard = upload.FinishUpload.Subscribe([&finished] { ++finished; });

  Exchange().Upload_SaveFile("Save1.hlf");
  Exchange().Upload_SaveFile("Save2.hlf");
  Frames(2);
  ASSERT_EQ(http.requests.size(), 2u);
  http.Finish(0, FakeHttp::Ok("{}"));
  http.Finish(1, FakeHttp::Refused());
  Frames(3);
  // The refused file is not counted, and with one of two taken the info is not sent yet: both
  // requests so far are files.
  EXPECT_EQ(upload.uploadedFiles, 1);
  EXPECT_EQ(http.CountOf("/cloud/upload"), 2);

  Exchange().Upload_SaveFile("Save2.hlf");
  Reply("/cloud/upload", FakeHttp::Ok("{}"));
  // The second file brought the count to two of two. That sets it back to zero for the next upload
  // and sends the info.
  EXPECT_EQ(upload.uploadedFiles, 0);
  const auto& info = http.requests.back();
  const auto sent = ReadRecord<Cloud_Upload>(info.body);
  ASSERT_TRUE(sent);
  EXPECT_EQ(sent->FileName, "info");
  EXPECT_NE(sent->Data->find("\"Date\":\"2026-6-15\""), std::string::npos);
  // The new id is stored when the info goes out, but the upload date and the finish event wait
  // until the server has taken it.
  EXPECT_EQ(prefs->GetString("cloudLocalId").size(), 32u);
  EXPECT_EQ(prefs->GetString("uploadDate"), "");
  EXPECT_EQ(finished, 0);

  Reply("/cloud/upload", FakeHttp::Ok("{}"));
  EXPECT_EQ(prefs->GetString("uploadDate"), "2026-6-15");
  EXPECT_EQ(finished, 1);
}

TEST_F(ExchangeFileTest, ACloudUploadWithoutAnAccountOrAFileSendsNothing) {
  ASSERT_TRUE(ExchangeFile_Server::ByteSaveFile("main", "Save1.hlf", ""));
  // Called before LogIn, so the file exists but there is no account. The next upload has the
  // account but not the file.
  const auto anonymous = Exchange().Upload_SaveFile("Save1.hlf");
  LogIn();
  const auto missing = Exchange().Upload_SaveFile("diary.csv");
  Frames(3);
  // Both are refused before a request is made, and their results still end in error, so no caller
  // is left waiting.
  EXPECT_TRUE(http.requests.empty());
  EXPECT_EQ(anonymous->state, State::error);
  EXPECT_EQ(missing->state, State::error);
  EXPECT_EQ(Statics<UploadState>().uploadedFiles, 0);
}

}  // namespace
}  // namespace knoll
