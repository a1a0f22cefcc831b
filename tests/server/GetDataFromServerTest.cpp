/*
 * Drives the client of the day's data through whole exchanges: a test calls one of its request
 * methods, answers the open request by the end of its address, runs frames so that the waiting
 * coroutine goes on, and reads the result from the static state. Results land in statics shared
 * with other parts of the game, such as the depot limit and the current announcement id, so the
 * client returns nothing directly. A request of a kind that is still flagged as running is not
 * sent again, which is why time passes between two rounds.
 */
#include "neighbours/ChangeSeedDataState.h"
#include "server/ShowAnnounceState.h"
#include "shell/EntreSceneState.h"
#include "shell/Localizasion.h"
#include "shell/TempSave.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using test::FakeHttp;

class DailyDataTest : public test::ServerFixture {
 protected:
  GetDataFromServerState& Published() { return ServerStatics(); }
  void Budget() { Frames(GetDataFromServer::normalWaitFrame + 5); }
};

TEST_F(DailyDataTest, TheClockIsPublishedAndOneRequestRunsAtATime) {
  Client().ClockData();
  // The second call finds clockCoro set and sends nothing, so one request is open for the answer
  // below.
  Client().ClockData();
  EXPECT_EQ(http.CountOf("/clock/"), 1);
  // The day reads "n" until a clock has arrived; an error word turns it into "x" further down.
  EXPECT_EQ(Published().realClock.Day, "n");
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(R"({"Day":"2026-06-15","Time":"18:02:11"})")));
  Frames(2);
  EXPECT_EQ(Published().realClock.Day, "2026-06-15");
  // The flag outlives the reply by about a second. Calling ClockData before it is released would
  // send no request, and the next Answer would run out of frames.
  Seconds(1.1);
  EXPECT_FALSE(Client().clockCoro);
  Client().ClockData();
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok("\"maintenance\"")));
  Frames(2);
  EXPECT_EQ(Published().realClock.Day, "x");
}

// The reply is valid JSON, but Day is a number. The day stays "n" instead of becoming "x", and the
// flag is still released, so a malformed clock does not block later requests.
TEST_F(DailyDataTest, AClockReplyThatIsNoClockIsNoResult) {
  Client().ClockData();
  ASSERT_TRUE(Answer("/clock/", FakeHttp::Ok(R"({"Day":5})")));
  Frames(2);
  EXPECT_EQ(Published().realClock.Day, "n");
  Seconds(1.1);
  EXPECT_FALSE(Client().clockCoro);
}

TEST_F(DailyDataTest, WeatherVersionAndDepotsFromTheirEntries) {
  Statics<EntreSceneState>().seed_id = "0123456789abcdef0123456789abcdef";
  Client().Checks();
  EXPECT_EQ(http.CountOf("/stats/0123456789abcdef0123456789abcdef"), 1);
  ASSERT_TRUE(Answer("/messages/ads/2026061500", FakeHttp::Ok(AdsReply("3"))));
  ASSERT_TRUE(Answer("/messages/ads/1510", FakeHttp::Ok("\"none\"")));
  ASSERT_TRUE(Answer("/messages/announce/999", FakeHttp::Ok(AnnounceReply("8"))));
  Frames(3);
  // The three replies are handled independently: the error word leaves the version at "0" while
  // the weather number is taken. A depot reply of 8 gives 100, whereas 120 in the second round is
  // taken as it is.
  EXPECT_EQ(Published().weatherNum, 3);
  EXPECT_EQ(Published().latesdVersion, "0");
  EXPECT_EQ(Statics<ChangeSeedDataState>().max_depot, 100);

  Seconds(1.5);
  Client().Checks();
  // Text that is no number gives weather 0, which also replaces the 3 of the first round.
  ASSERT_TRUE(Answer("/messages/ads/2026061500", FakeHttp::Ok(AdsReply("rain"))));
  ASSERT_TRUE(Answer("/messages/ads/1510", FakeHttp::Ok(AdsReply("1.2.10"))));
  ASSERT_TRUE(Answer("/messages/announce/999", FakeHttp::Ok(AnnounceReply("120"))));
  Frames(3);
  EXPECT_EQ(Published().weatherNum, 0);
  EXPECT_EQ(Published().latesdVersion, "1.2.10");
  EXPECT_EQ(Statics<ChangeSeedDataState>().max_depot, 120);
}

TEST_F(DailyDataTest, SixSpeciesStopAtAnErrorAndCanBeAskedAgain) {
  Client().GetSixCard();
  ASSERT_TRUE(Answer("/cards/", FakeHttp::Ok("\"closed\"")));
  Frames(3);
  EXPECT_FALSE(Published().sixTreeSpecies);
  EXPECT_FALSE(Client().sixCoro);
  EXPECT_EQ(http.CountOf("/cards/"), 1);

  // A reply that is no species list is no result, and the next try follows a second later.
  Client().GetSixCard();
  ASSERT_TRUE(Answer("/cards/", FakeHttp::Ok(R"({"IDs":"oak"})")));
  // No second call is made here: the same coroutine asks again by itself. An error word, in
  // contrast, ended it at once above.
  Seconds(1.2);
  ASSERT_TRUE(Answer("/cards/", FakeHttp::Ok(R"({"IDs":[3,8,15,16,23,42]})")));
  Frames(2);
  ASSERT_TRUE(Published().sixTreeSpecies);
  EXPECT_EQ(Published().sixTreeSpecies->size(), 6u);
}

TEST_F(DailyDataTest, HourCardsGiveMinusSevenOnAnErrorAndNothingOnAFailure) {
  const auto day = *platform::DateTime::Make(2026, 6, 14);
  // The request names the day after the one passed in: 14 June goes out as 2026-06-15, with the
  // hour unchanged.
  Client().GetCard({day}, {9});
  EXPECT_FALSE(Published().treeSpecies);
  ASSERT_TRUE(Answer("/cards/", FakeHttp::Ok("\"no_card\"")));
  Frames(2);
  ASSERT_TRUE(Published().treeSpecies);
  // An error word is published as a list holding just -7, so readers must check for it before
  // using the numbers as species. An empty optional means there is no answer, either because the
  // request is still open or because it failed.
  EXPECT_EQ(*Published().treeSpecies, std::vector<int>{-7});
  EXPECT_EQ(http.requests.back().body, R"({"Time":[{"Day":"2026-06-15","Hour":9}]})");

  Seconds(0.6);
  Client().GetCard({day}, {9});
  ASSERT_TRUE(Answer("/cards/", FakeHttp::Refused()));
  Frames(2);
  EXPECT_FALSE(Published().treeSpecies);
  Seconds(0.6);
  EXPECT_FALSE(Client().getcardCoro);
}

TEST_F(DailyDataTest, TheSameAnnouncementIsShownOnceAndTheDatedOneOncePerDay) {
  Statics<EntreSceneState>().seed_id = "hill";
  TempSave::SetString("usedAnnouceId", "41");
  Client().GetTodayMessage();
  // Id 41 equals the stored usedAnnouceId, so the client goes on to the announcement addressed by
  // date and marks it with the id "temp".
  ASSERT_TRUE(Answer("/messages/announce/3", FakeHttp::Ok(AnnounceReply("41"))));
  ASSERT_TRUE(Answer("/messages/announce/20260615", FakeHttp::Ok(AnnounceReply("Midsummer"))));
  Frames(3);
  EXPECT_EQ(Published().todayAnnounce, "Midsummer");
  EXPECT_EQ(Statics<ShowAnnounceState>().currentAnnId, "temp");

  // Clearing the text makes room for a new fetch, yet the count below stays at 1: the dated
  // announcement is not requested twice on the same day.
  Published().todayAnnounce = "";
  Seconds(2);
  Client().GetTodayMessage();
  ASSERT_TRUE(Answer("/messages/announce/3", FakeHttp::Ok(AnnounceReply("41"))));
  Seconds(2);
  EXPECT_EQ(http.CountOf("/announce/20260615"), 1);

  // A new announcement id fetches the current announcement.
  Client().GetTodayMessage();
  ASSERT_TRUE(Answer("/messages/announce/3", FakeHttp::Ok(AnnounceReply("42"))));
  ASSERT_TRUE(Answer("/messages/announce/1", FakeHttp::Ok(AnnounceReply("News"))));
  Frames(3);
  EXPECT_EQ(Published().todayAnnounce, "News");
  EXPECT_EQ(Statics<ShowAnnounceState>().currentAnnId, "42");
}

TEST_F(DailyDataTest, AMissingLineOfTheDayFallsBackToARandomLine) {
  Published().todayAnnounce = "already";
  Client().GetTodayMessage();
  ASSERT_TRUE(Answer("/messages/ads/20200615", FakeHttp::Ok("\"none\"")));
  Seconds(1);
  // The first request was for the dated line and the second is the fallback. Its id is random,
  // from 1 to 25, so the test checks the range and answers by index, not by address.
  ASSERT_EQ(http.requests.size(), 2u);
  const std::string& url = http.requests.back().url;
  const int id = std::stoi(url.substr(url.rfind('/') + 1));
  EXPECT_GE(id, 1);
  EXPECT_LE(id, 25);
  http.Finish(1, FakeHttp::Ok(AdsReply("Good morning")));
  Frames(3);
  EXPECT_EQ(Published().todayMRFsay, "Good morning");
}

TEST_F(DailyDataTest, LettersInTheLanguageAndAnErrorMeansNoLetter) {
  Statics<LocalizasionState>().message_local = "/en";
  Client().GetNewLetter("1001");
  ASSERT_TRUE(Answer("/messages/en/plot/1001", FakeHttp::Ok(R"({"Id":1001,"Plot":"Dear|friend"})")));
  Frames(3);
  // The bar stays in the published letter; turning it into a line break is left to whoever shows
  // the text.
  EXPECT_EQ(Published().newLetter, "Dear|friend");
  Client().GetNewLetter("1002");
  ASSERT_TRUE(Answer("/messages/en/plot/1002", FakeHttp::Ok("\"gone\"")));
  Frames(3);
  // The error also empties newLetter, so the letter of the previous call cannot be taken for the
  // new one.
  EXPECT_TRUE(Published().noLetter);
  EXPECT_EQ(Published().newLetter, "");
}

TEST_F(DailyDataTest, ASeedExchangeTriesUntilAnOfferComes) {
  Client().ExchangeSeed(7, "prunus;3");
  // A seed of "none" is a valid reply without an offer. Five of them are each followed by another
  // request about a second later, and the sixth reply ends the exchange.
  for (int i = 0; i < 5; ++i) {
    ASSERT_TRUE(Answer("/exchange/", FakeHttp::Ok(R"({"Id":7,"Seed":"none"})")));
    Seconds(1.1);
  }
  ASSERT_TRUE(Answer("/exchange/", FakeHttp::Ok(R"({"Id":7,"Seed":"acer;2"})")));
  Seconds(1.2);
  EXPECT_EQ(Published().seedsInfo, "acer;2");
  EXPECT_NE(http.requests.front().body.find(Platform().settings.accessKey), std::string::npos);
}

TEST_F(DailyDataTest, FlagsAreReleasedWhenTheClientGoesAway) {
  Client().GetNewLetter("7");
  Client().GetSixCard();
  Frames(2);
  EXPECT_TRUE(Client().letterCoro);
  // Deactivating the object stops its coroutines in the middle of a request. The flags must be
  // released right there, without another frame, or the client would refuse these requests once it
  // is active again.
  Client().object().SetActive(false);
  EXPECT_FALSE(Client().letterCoro);
  EXPECT_FALSE(Client().sixCoro);
  EXPECT_EQ(Client().messCoro, 0);
}

}  // namespace
}  // namespace knoll
