/*
 * Plays whole starts of the game against a fake server, a held clock and a data folder, and checks
 * whether the hill opens online, opens offline or waits for a repair. A test prepares the saved
 * files, calls Launch, answers the pending requests in the order the controller sends them, and
 * lets frames or seconds pass in between. NewRun followed by Launch stands for a restart over the
 * same folder, so what one run leaves on disk decides what the next one does. The last two tests
 * call the version and trust rules directly.
 */
#include "shell/EntreScene.h"

#include <fmt/format.h>

#include "shell/ByteHelper.h"
#include "shell/LocalizasionState.h"
#include "shell/SaveFiles.h"
#include "shell/TrustedTime.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using platform::DateTime;
using test::FakeHttp;

/// Records the messages its object receives.
struct Listener : Component {
  std::vector<std::string> heard;
  bool Received(std::string_view message) override {
    heard.emplace_back(message);
    return true;
  }
};

/// Marks the hill scene once it is active.
struct HillMarker : Component {};

class EntreSceneTest : public test::ServerFixture {
 protected:
  /// The start scene's controller over the data folder as it is, in Simplified Chinese.
  void Launch() {
    LocalizasionStatics().langue = Language::cn;
    // The name must match hillSceneName below. The scene holds just a marker, which is what
    // HillShown looks for.
    world->RegisterScene("Hill", [](World& w) { w.Create("hill").Add<HillMarker>(); });
    Client();
    Object& host = world->Create("EntreScene");
    // The host stays inactive while its children and the controller's fields are put in place, so
    // the controller first wakes at SetActive(true) with its hierarchy complete.
    host.SetActive(false);
    Object& blackObject = world->Create("black", &host);
    blackObject.SetActive(false);
    blackListener = &blackObject.Add<Listener>();
    Object& offline = world->Create("noInternet", &host);
    offline.SetActive(false);
    Object& text = world->Create("Text", &offline);
    textListener = &text.Add<Listener>();
    guide = &world->Create("guide", &host);
    guide->SetActive(false);
    controller = &host.Add<EntreScene>();
    controller->hillSceneName = "Hill";
    controller->guide = guide;
    host.SetActive(true);
    Frames(1);
  }
  /// The server's clock as it would answer now, moved by this many hours.
  std::string ClockReply(double hoursOff = 0) {
    // The shift is applied before the date is split up, so an hour past midnight also changes the
    // day sent. The seconds are always 00, so the answer can lag the clock by up to 59 seconds and
    // must still be accepted as right.
    const DateTime beijing = BeijingTime(clock.UtcNow()).AddHours(hoursOff);
    return fmt::format(R"({{"Day":"{}-{:02}-{:02}","Time":"{:02}:{:02}:00"}})", beijing.Year(),
                       beijing.Month(), beijing.Day(), beijing.Hour(), beijing.Minute());
  }
  bool HillShown() { return !world->FindAll<HillMarker>().empty(); }
  // Launch never assigns noInternet; the controller finds the object itself, so this may be called
  // only after Launch.
  Object* Offline() { return controller->noInternet.get(); }
  // Saved trees make the next start that of a returning player. The date is a day before the
  // run's, so that start also counts as a new day and makes backups.
  void SaveHill() {
    store->Save("all_my_trees", std::vector<int>{1, 2});
    store->Save("lastRealTime", *DateTime::Make(2026, 6, 14, 21));
  }

  // Launch fills these in, and they point into the current run. After NewRun, call Launch again
  // before using them.
  EntreScene* controller = nullptr;
  Object* guide = nullptr;
  Listener* blackListener = nullptr;
  Listener* textListener = nullptr;
};

TEST_F(EntreSceneTest, AFirstRunTrustsTheClockAndOpensTheHillAfterTheGuide) {
  Launch();
  EXPECT_TRUE(controller->newPlayer);
  // The id is made and saved during the start itself, before the server has answered anything.
  EXPECT_EQ(EntreStatics().seed_id.size(), 32u);
  EXPECT_EQ(store->Load<std::string>("seed_id"), EntreStatics().seed_id);
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply())));
  Frames(6);
  EXPECT_TRUE(EntreStatics().realTime);
  // The statistics and the cards are requested only after the clock has been accepted, so the
  // clock must be answered first.
  EXPECT_EQ(http.CountOf("/stats/" + EntreStatics().seed_id), 1);
  EXPECT_EQ(http.CountOf("/cards/"), 1);
  // A new player has no earlier hill, so there is nothing to back up.
  EXPECT_FALSE(store->FileExists(SaveFiles::kMainBackup));
  ASSERT_TRUE(Answer("/messages/ads/1510", FakeHttp::Ok(AdsReply("1.0"))));
  // With a language chosen the guide shows, and the hill waits for its end.
  Seconds(5);
  EXPECT_TRUE(guide->ActiveSelf());
  EXPECT_FALSE(HillShown());
  controller->PlayerFinishGuid();
  Seconds(1);
  EXPECT_TRUE(HillShown());
  EXPECT_TRUE(EntreStatics().latestVersion);
  EXPECT_FALSE(EntreScene::WrongTime());
  Seconds(2.5);
  // Exactly one message: the black cover is told to fade once, not again on later frames.
  EXPECT_EQ(blackListener->heard, std::vector<std::string>{"FadeOff"});
}

TEST_F(EntreSceneTest, ANewDayBacksUpTheMainDocumentAndCopiesYesterdaysBackup) {
  SaveHill();
  store->CreateBackup();
  // Read before Launch, because the start overwrites this file. The old backup has to be copied to
  // the backup folder before the new one is written, or yesterday's state would be lost. The copy
  // is dated by the saved day, June 14, not by today.
  const std::string yesterdays = ByteHelper::ReadFileToByte(dataDir / "Save1.hlf.bac");
  Launch();
  EXPECT_FALSE(controller->newPlayer);
  EXPECT_EQ(ByteHelper::ReadFileToByte(dataDir / "backup" / "Save1.hlf.bac"), yesterdays);
  EXPECT_EQ(prefs->GetString("copy2date"), "2026-6-14");
  EXPECT_NE(ByteHelper::ReadFileToByte(dataDir / "Save1.hlf.bac"), yesterdays);
  EXPECT_TRUE(store->FileExists(SaveFiles::kMainBackup));
}

TEST_F(EntreSceneTest, TheSameDayMakesNoBackup) {
  store->Save("all_my_trees", std::vector<int>{1});
  store->Save("lastRealTime", clock.LocalNow());
  Launch();
  EXPECT_FALSE(store->FileExists(SaveFiles::kMainBackup));
  EXPECT_FALSE(files.Exists(dataDir / "backup" / "Save1.hlf.bac"));
}

TEST_F(EntreSceneTest, ADamagedMainDocumentQuitsOnceThenTheBackupComesBack) {
  SaveHill();
  store->CreateBackup();
  ASSERT_TRUE(ByteHelper::WriteByteToFile("broken", dataDir / "Save1.hlf"));
  Launch();
  // With a damaged document the start goes no further: the server is not asked, and the game quits
  // between 14 and 15.5 seconds later.
  EXPECT_EQ(http.requests.size(), 0u);
  Seconds(14);
  EXPECT_EQ(quits, 0);
  Seconds(1.5);
  EXPECT_EQ(quits, 1);

  // The repair happens on the next start. It sets the damaged file aside under another name,
  // restores the backup and removes the repair flag, so that a later start does not repair again.
  // The count of quits carries over from the first run and must stay at 1.
  NewRun();
  Launch();
  EXPECT_FALSE(controller->newPlayer);
  EXPECT_EQ(store->Load<std::vector<int>>("all_my_trees"), (std::vector<int>{1, 2}));
  EXPECT_EQ(ByteHelper::ReadFileToByte(dataDir / SaveFiles::SetAsideName("Save1.hlf")), "broken");
  EXPECT_FALSE(store->FileExists(SaveFiles::kRepairMain));
  EXPECT_EQ(quits, 1);
}

TEST_F(EntreSceneTest, AMissingMainDocumentComesBackFromTheBackupWithoutQuitting) {
  SaveHill();
  store->CreateBackup();
  // A missing file, unlike a damaged one, is replaced from the backup within the same start.
  store->DeleteFile("Save1.hlf");
  Launch();
  EXPECT_FALSE(controller->newPlayer);
  EXPECT_EQ(store->Load<std::vector<int>>("all_my_trees"), (std::vector<int>{1, 2}));
  Seconds(16);
  EXPECT_EQ(quits, 0);
}

TEST_F(EntreSceneTest, ABackupThatDoesNotOpenCountsAsNone) {
  SaveHill();
  ASSERT_TRUE(ByteHelper::WriteByteToFile("broken", dataDir / "Save1.hlf"));
  ASSERT_TRUE(ByteHelper::WriteByteToFile("also broken", dataDir / "Save1.hlf.bac"));
  Launch();
  // The first start quits as usual, since it finds the main document damaged.
  Seconds(16);
  NewRun();
  Launch();
  Seconds(16);
  // The next start begins a new hill instead of quitting again.
  EXPECT_TRUE(controller->newPlayer);
  EXPECT_EQ(quits, 1);
}

TEST_F(EntreSceneTest, ADamagedRepairFlagStillRepairsAndNeverStopsAStart) {
  SaveHill();
  store->CreateBackup();
  ASSERT_TRUE(ByteHelper::WriteByteToFile("broken", dataDir / "Save1.hlf"));
  // The flag counts by being there, not by its content. The repair therefore runs in this very
  // start, with no quit before it, and the unreadable flag is removed as well.
  ASSERT_TRUE(ByteHelper::WriteByteToFile("broken flag", dataDir / "fix.hlf"));
  Launch();
  EXPECT_EQ(quits, 0);
  EXPECT_FALSE(controller->newPlayer);
  EXPECT_EQ(store->Load<std::vector<int>>("all_my_trees"), (std::vector<int>{1, 2}));
  EXPECT_FALSE(store->FileExists(SaveFiles::kRepairMain));
}

TEST_F(EntreSceneTest, AClockAnHourOffIsAskedOnceMoreThenTheHillOpensOffline) {
  SaveHill();
  Launch();
  // The first wrong answer leads to one more request, sent between 4 and 6.5 seconds later. The
  // second wrong answer ends the attempts and shows the offline sign.
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply(1))));
  Seconds(4);
  EXPECT_EQ(http.CountOf("/clock/"), 1);
  Seconds(2.5);
  EXPECT_EQ(http.CountOf("/clock/"), 2);
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply(1))));
  Frames(3);
  EXPECT_TRUE(Offline()->ActiveSelf());
  EXPECT_TRUE(EntreScene::WrongTime());
  // A refused clock must not touch the last trusted time. The season comes from that saved time,
  // June 14, hence summer.
  EXPECT_EQ(EntreStatics().lastRealTime, *DateTime::Make(2026, 6, 14, 21));
  EXPECT_EQ(EntreStatics().my_season, Season::summer);
  Seconds(5);
  // Offline, the hill does not open by itself; the player has to choose it through
  // LoadOffLineScene.
  EXPECT_FALSE(HillShown());
  controller->LoadOffLineScene();
  Seconds(1);
  EXPECT_TRUE(HillShown());
  EXPECT_FALSE(EntreStatics().latestVersion);
}

TEST_F(EntreSceneTest, AnErrorAtOnceGoesOfflineAfterTwoTriesAndLiftsTheIdentityHold) {
  SaveHill();
  // With this flag false the next scene is held back. Going offline must set it again, or the
  // player could not get past the start scene.
  EntreStatics().entre_nextScene = false;
  Launch();
  // An error status and a refused connection count alike as failed tries, and the sign appears
  // after the second one only.
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Status(502)));
  Seconds(5.5);
  EXPECT_FALSE(Offline()->ActiveSelf());
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Refused(), 60));
  Frames(3);
  EXPECT_TRUE(Offline()->ActiveSelf());
  EXPECT_TRUE(EntreStatics().entre_nextScene);
}

TEST_F(EntreSceneTest, ATooOldClientShowsTheUpdateTextAndMayStillPlayOffline) {
  SaveHill();
  Launch();
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply())));
  ASSERT_TRUE(Answer("/messages/ads/1510", FakeHttp::Ok(AdsReply("99.0"))));
  Frames(5);
  // The clock was right, but a client older than the server's version is still not given trusted
  // time. Opening the hill offline does not change that.
  EXPECT_FALSE(EntreStatics().realTime);
  EXPECT_TRUE(Offline()->ActiveSelf());
  EXPECT_EQ(textListener->heard, std::vector<std::string>{"NeedUpdate"});
  Seconds(4);
  EXPECT_FALSE(HillShown());
  controller->LoadOffLineScene();
  Seconds(1);
  EXPECT_TRUE(HillShown());
  EXPECT_TRUE(EntreScene::WrongTime());
}

TEST_F(EntreSceneTest, ARecheckAfterLocalMidnightReturnsToTheOwnHill) {
  SaveHill();
  clock.Set(*DateTime::Make(2026, 6, 15, 23, 50));
  Launch();
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply())));
  ASSERT_TRUE(Answer("/messages/ads/1510", FakeHttp::Ok(AdsReply("1.0"))));
  Seconds(6);
  ASSERT_TRUE(HillShown());
  EXPECT_EQ(http.CountOf("/cards/"), 1);
  // The two steps add up to 65 minutes, past midnight on the device and past the hour of trust.
  clock.Advance(20 * 60);
  // Trust lapses an hour after the last check, and comes back with a successful re-check.
  clock.Advance(45 * 60);
  EXPECT_TRUE(EntreScene::WrongTime());
  // The second call, made while the first request is still open, sends nothing, so the total is 2
  // and not 3.
  controller->ManualCheckTime();
  controller->ManualCheckTime();
  EXPECT_EQ(http.CountOf("/clock/"), 2);
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply())));
  Frames(3);
  EXPECT_FALSE(EntreScene::WrongTime());
  // The device's day has changed from June 15 to June 16, so the hill is loaded anew. In UTC+8 it
  // was the 16th all along.
  EXPECT_TRUE(EntreStatics().sceneloading);
  Seconds(5);
  EXPECT_FALSE(EntreStatics().sceneloading);
  EXPECT_TRUE(HillShown());
}

TEST_F(EntreSceneTest, ARecheckOnANewServerDayAsksForTheNewSpecies) {
  SaveHill();
  // 23:30 in UTC+8 is still 15:30 on the device's clock here.
  clock.Set(BeijingTime(clock.UtcNow()).Date().AddHours(23.5).AddHours(-8));
  Launch();
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply())));
  ASSERT_TRUE(Answer("/messages/ads/1510", FakeHttp::Ok(AdsReply("1.0"))));
  ASSERT_TRUE(Answer("/cards/", FakeHttp::Ok(R"({"IDs":[1,2,3,4,5,6]})")));
  Seconds(6);
  // It is now 00:10 in UTC+8 but about 16:10 on the device. The cards are asked for again, yet the
  // hill is not reloaded, since that follows the device's day.
  clock.Advance(40 * 60);
  controller->ManualCheckTime();
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(ClockReply())));
  Frames(3);
  EXPECT_EQ(http.CountOf("/cards/"), 2);
  // The second cards request is still unanswered here, so the six species of the old day no longer
  // count.
  EXPECT_FALSE(ServerStatics().sixTreeSpecies);
  EXPECT_FALSE(EntreStatics().sceneloading);
}

TEST_F(EntreSceneTest, TheWaitingSignCountsRequestsAndGivesUpAfterAHundredSeconds) {
  Launch();
  Object& sign = world->Create("waiting");
  controller->waitingSign = &sign;
  controller->WaitingOn();
  Seconds(10);
  controller->WaitingOn();
  controller->WaitingOff();
  EXPECT_FALSE(sign.ActiveSelf());
  EXPECT_EQ(controller->waitCount, 1);
  // This makes 101 seconds since the first WaitingOn, so the count drops to 0. The 10 further
  // seconds pass the limit of the second request too, which must not push the count below 0.
  Seconds(91);
  EXPECT_EQ(controller->waitCount, 0);
  Seconds(10);
  EXPECT_EQ(controller->waitCount, 0);
}

TEST(TrustedTimeTest, VersionsCompareOverTheShorterLength) {
  struct Case {
    const char* client;
    const char* server;
    bool latest;
  };
  // Parts compare as numbers from the left, so 9 is older than 10. Parts beyond the shorter
  // version are ignored, which makes 1.2.9 current against 1.2. A part that is not a number does
  // not make the client old.
  for (const Case& c :
       {Case{"1.2.9", "1.2.10", false}, Case{"1.2.9", "1.3", false}, Case{"1.2.9", "1.2", true},
        Case{"1.0.0", "999", false}, Case{"1.0.0", "0", true}, Case{"1.0.0", "1.x", true}})
    EXPECT_EQ(IsLatestVersion(c.client, c.server), c.latest) << c.client << " against " << c.server;
}

TEST(TrustedTimeTest, TrustLastsAnHourAndNeverRunsBackwards) {
  EntreSceneState state;
  state.realTime = true;
  state.latestVersion = true;
  state.lastRealTime = *DateTime::Make(2026, 6, 15, 10);
  state.boardTime = *DateTime::Make(2026, 6, 15, 18);
  // The hour is measured from boardTime, not from lastRealTime, which is set eight hours earlier.
  // A moment before boardTime is refused at once, even by a single second, and so is a boardTime
  // that was never set.
  EXPECT_FALSE(WrongTimeAt(state, state.boardTime.AddSeconds(59 * 60)));
  EXPECT_TRUE(WrongTimeAt(state, state.boardTime.AddSeconds(61 * 60)));
  EXPECT_TRUE(WrongTimeAt(state, state.boardTime.AddSeconds(-1)));
  state.latestVersion = false;
  EXPECT_TRUE(WrongTimeAt(state, state.boardTime));
  state.latestVersion = true;
  state.boardTime = {};
  EXPECT_TRUE(WrongTimeAt(state, state.boardTime));
}

}  // namespace
}  // namespace knoll
