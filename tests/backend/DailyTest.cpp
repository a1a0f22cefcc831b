/*
 * Asks a running server over HTTP for its clock, stats, cards and messages, and reads the replies
 * back as records. The fixture gives each test a new server, whose clock starts at 01:30 on 21
 * March 2026 in UTC+8 and is moved by the test. Expected cards come from the same functions that
 * CalendarTest checks, so these tests look at the paths and the form of the replies. A request
 * that cannot be met is answered by a quoted error word in place of a record.
 */
#include "ServerFixture.h"

#include "backend/DailyTrees.h"

namespace knoll::backend {
namespace {

using namespace std::chrono;

using DailyPaths = ServerTest;

TEST_F(DailyPaths, ClockTellsTheDayAndTimeInUtcPlusEight) {
  const auto clock = ReadRecord<Clock>(Get("clock/").body);
  ASSERT_TRUE(clock);
  // In UTC it is still 17:30 on 20 March, so a server that forgot the eight hours would give the
  // wrong day as well as the wrong time.
  EXPECT_EQ(clock->Day, "2026-03-21");
  EXPECT_EQ(clock->Time, "01:30:00");
}

TEST_F(DailyPaths, StatsAnswersAnObject) {
  const HttpReply reply = Get("stats/0123456789abcdef0123456789abcdef");
  EXPECT_EQ(reply.status, 200);
  EXPECT_EQ(reply.body, "{}");
}

TEST_F(DailyPaths, CardsGiveTheSixSpeciesOfTheGameDay) {
  const auto six = ReadRecord<TreeIndex>(Get("cards/").body);
  ASSERT_TRUE(six && six->IDs);
  const auto expected = SixSpecies(2026y / 3 / 21);
  // Comparing vectors checks the order of the six species too.
  EXPECT_EQ(*six->IDs, std::vector<int>(expected.begin(), expected.end()));
}

TEST_F(DailyPaths, ReservedHoursGetOneAnswerEach) {
  // 01:30 on 21 March in UTC+8: hour 1 of that day has come, hour 2 has not.
  const CardTime request{std::vector<CardTime::Body>{{"2026-03-21", 1},
                                                     {"2026-03-21", 2},
                                                     {"2026-03-20", 23},
                                                     {"2026-03-21", 25},
                                                     {"2026-3-x", 1},
                                                     {std::nullopt, 1}}};
  // The answers keep the places of the questions: ids[i] belongs to the i-th hour asked for. A bad
  // entry gets its code in its own place and does not spoil the others.
  const auto reply = ReadRecord<TreeIndex>(Post("cards/", request).body);
  ASSERT_TRUE(reply && reply->IDs);
  const std::vector<int>& ids = *reply->IDs;
  ASSERT_EQ(ids.size(), 6u);
  EXPECT_EQ(ids[0], HourCard("2026-03-21", 1, clock_.Now()));
  EXPECT_GE(ids[0], 1);
  EXPECT_EQ(ids[1], kHourNotCome);
  // 23:00 on 20 March is two and a half hours ago, so an hour of the day before still gets its
  // card.
  EXPECT_GE(ids[2], 1);
  EXPECT_EQ(ids[3], kHourImpossible);
  EXPECT_EQ(ids[4], kHourImpossible);
  EXPECT_EQ(ids[5], kHourImpossible);

  // It is now 02:30, so the same request finds hour 2 come, while the card of hour 1 must stay as
  // it was.
  clock_.Advance(hours{1});
  const auto later = ReadRecord<TreeIndex>(Post("cards/", request).body);
  ASSERT_TRUE(later && later->IDs);
  EXPECT_EQ((*later->IDs)[0], ids[0]);
  EXPECT_GE((*later->IDs)[1], 1);
}

TEST_F(DailyPaths, CardsWithoutHoursGetAnErrorWord) {
  // The quotes belong to the body, which is a JSON string and not a record.
  EXPECT_EQ(Post("cards/", CardTime{}).body, "\"bad_request\"");
}

TEST_F(DailyPaths, MessagesAnswerInEachLanguage) {
  // A path without a language answers in simplified Chinese. Zeros before an id do not matter:
  // 0003 answers as 3 does.
  const struct {
    const char* path;
    const char* start;
  } cases[] = {
      {"messages/announce/1", "欢迎来到小山丘"},
      {"messages/cnt/announce/1", "歡迎來到小山丘"},
      {"messages/en/announce/1", "Welcome to Knoll!"},
      {"messages/ja/announce/1", "こやまへようこそ"},
      {"messages/en/announce/51", "ok"},
      {"messages/ja/announce/51", "ok"},
      {"messages/announce/3", "1"},
      {"messages/en/announce/0003", "1"},
      {"messages/en/announce/50", "strict"},
      {"messages/en/ads/3", "My crate is full of seeds"},
      {"messages/ads/1510", KNOLL_VERSION},
      {"messages/en/ads/20200320", "The spring equinox."},
      {"messages/en/plot/920200320", "A Spring Equinox postcard"},
      {"messages/en/announce/100000001", "A Day on the Hill$"},
  };
  for (const auto& c : cases) {
    const std::string body = Get(c.path).body;
    const auto announce = ReadRecord<TodayAnnounce>(body);
    const auto ads = ReadRecord<AdsContent>(body);
    const auto letter = ReadRecord<Letter>(body);
    // The form of the reply depends on the path, so the text comes from the first record type that
    // can be read, or else from the bare body, as with "1" or "strict".
    const std::string text = announce ? *announce->Announce : ads ? *ads->Ads : letter ? *letter->Plot : body;
    // Only the start is compared, so the rest of a long text can change without touching the
    // table.
    EXPECT_TRUE(text.starts_with(c.start)) << c.path << ": " << body;
  }
}

TEST_F(DailyPaths, AnEntryThatIsNotThereGetsAnErrorWord) {
  // No table sets a weather, so the day's species decide it.
  for (const char* path : {"messages/ads/202603210", "messages/ads/2026032100", "messages/en/ads/26",
                           "messages/en/plot/7", "messages/en/announce/x1", "messages/fr/announce/1",
                           "messages/en/announce/-1", "messages/en/announce/1234567890123456789"}) {
    const HttpReply reply = Get(path);
    // An error word starts with a quote, where a record would start with a brace.
    EXPECT_EQ(reply.body.front(), '"') << path << ": " << reply.body;
  }
}

TEST_F(DailyPaths, ADayWithoutAStoryTellsTheStoryOfTheDayBeforeThatHasOne) {
  // The four digits before the last one are the month and day, as 0230 is in the last check below.
  // This id asks for 20 March, and 100004030 asks for 3 April, a day that borrows the story of 20
  // March.
  const auto equinox = ReadRecord<TodayAnnounce>(Get("messages/en/announce/100003200").body);
  ASSERT_TRUE(equinox);
  EXPECT_TRUE(equinox->Announce->starts_with("A Day in Two Halves$"));
  const auto later = ReadRecord<TodayAnnounce>(Get("messages/en/announce/100004030").body);
  ASSERT_TRUE(later);
  EXPECT_EQ(later->Announce, equinox->Announce);
  // The reply carries the id that was asked for, not the id of the day whose story it borrowed.
  EXPECT_EQ(later->Id, 100004030);
  // Before the first story of the year it wraps round to the last; a story's link goes with its story.
  const auto january = ReadRecord<TodayAnnounce>(Get("messages/en/announce/100001010").body);
  const auto solstice = ReadRecord<TodayAnnounce>(Get("messages/en/announce/100012210").body);
  ASSERT_TRUE(january && solstice);
  EXPECT_EQ(january->Announce, solstice->Announce);
  // Without this, a server that told one and the same story for each day would pass.
  EXPECT_NE(january->Announce, equinox->Announce);
  // These ids end in 1 and ask for a link. The one for 1 May must be the link of 20 April, the day
  // whose story 1 May tells.
  const auto mayLink = ReadRecord<TodayAnnounce>(Get("messages/en/announce/100005011").body);
  const auto grainRainLink = ReadRecord<TodayAnnounce>(Get("messages/en/announce/100004201").body);
  ASSERT_TRUE(mayLink && grainRainLink);
  EXPECT_EQ(mayLink->Announce, grainRainLink->Announce);
  EXPECT_EQ(grainRainLink->Announce, "https://knoll.example/en/stories/0420");
  EXPECT_EQ(Get("messages/en/announce/100002300").body.front(), '"');  // 30 February is no day
}

}  // namespace
}  // namespace knoll::backend
