#include <gtest/gtest.h>

#include "collection/CardMaster.h"
#include "collection/GetCard.h"
#include "collection/HourButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "server/GetDataFromServer.h"
#include "server/ShowAnnounce.h"
#include "shell/LocalizasionState.h"
#include "shell/QuitGame.h"
#include "tests/collection/CardsFixture.h"

namespace knoll {
namespace {

using platform::DateTime;
using test::CardsFixture;
using test::FakeHttp;

class HourCardsTest : public CardsFixture {
 protected:
  /// The twenty-four buttons of the hour panel, set up.
  std::vector<HourButton*> Panel() {
    std::vector<HourButton*> buttons;
    for (int hour = 0; hour < 24; ++hour) {
      HourButton& button = world->Create("hour").Add<HourButton>();
      button.myHour = hour;
      buttons.push_back(&button);
    }
    Frames(1);
    return buttons;
  }

  CardRecord SavedReserve() { return Saved("today_reserve").get<CardRecord>(); }

  /// The hill's card components with a collection that has had its gift.
  void Hill() {
    if (Saved("all_my_cards").is_null()) store->Save("all_my_cards", platform::Json::array());
    Object& object = world->Create("Cards");
    object.Add<GetDataFromServer>();
    object.Add<CardMaster>();
    object.Add<GetCard>();
    Frames(1);
  }

  /// Reserves the hours as saved on a day of UTC+8.
  void Reserved(DateTime beijingDay, std::array<int, 3> hours) {
    store->Save("today_reserve", CardRecord(beijingDay, hours));
  }

  /// Answers the newest hour-card request, after a few frames for it to be sent.
  FakeHttp::Request Answer(const std::string& reply) {
    Pass(0.5);
    EXPECT_FALSE(http.requests.empty());
    http.Finish(http.requests.size() - 1, FakeHttp::Ok(reply));
    Pass(3);
    return http.requests.back();
  }

  std::size_t CardCount() { return Saved("all_my_cards").size(); }

  /// UTC+8 is eight hours ahead of the test's local clock.
  DateTime BeijingToday() { return clock.LocalNow().AddHours(8); }
};

TEST_F(HourCardsTest, ThreeHoursAreReservedInUtc8AndACancelFreesOnlyItsSlot) {
  // Late evening in UTC is already the next morning in UTC+8.
  clock.Set(*DateTime::Make(2026, 6, 15, 20));
  Trust();
  auto buttons = Panel();
  for (int hour : {9, 10, 11, 12}) buttons[hour]->ChooseMe();
  EXPECT_EQ(SavedReserve().reserved_hours, (std::array<int, 3>{9, 10, 11}));
  EXPECT_FALSE(buttons[12]->IsBlue());
  EXPECT_EQ(SavedReserve().my_date.Date(), *DateTime::Make(2026, 6, 16));

  buttons[10]->ChooseMe();
  EXPECT_EQ(SavedReserve().reserved_hours, (std::array<int, 3>{9, -66, 11}));
  EXPECT_EQ(SavedReserve().my_date.Date(), *DateTime::Make(2026, 6, 16));
  buttons[12]->ChooseMe();
  EXPECT_EQ(SavedReserve().reserved_hours, (std::array<int, 3>{9, 12, 11}));

  // A new panel shows the same three hours and fills the same record.
  NewRun();
  Trust();
  buttons = Panel();
  Seconds(0.5);
  for (int hour = 0; hour < 24; ++hour)
    EXPECT_EQ(buttons[hour]->IsBlue(), hour == 9 || hour == 11 || hour == 12) << hour;
  buttons[9]->ChooseMe();
  EXPECT_EQ(SavedReserve().reserved_hours, (std::array<int, 3>{-66, 11, 12}));
}

TEST_F(HourCardsTest, TheOnlyHourCancelledDeliversNothingTheNextDay) {
  auto buttons = Panel();
  buttons[9]->ChooseMe();
  buttons[9]->ChooseMe();
  EXPECT_EQ(SavedReserve().reserved_hours, (std::array<int, 3>{-66, -66, -66}));
  NewRun();
  clock.Advance(24 * 3600);
  Trust();
  buttons = Panel();
  Seconds(0.5);
  for (HourButton* button : buttons) EXPECT_FALSE(button->IsBlue());
  Hill();
  Pass(80);
  EXPECT_TRUE(http.requests.empty());
}

TEST_F(HourCardsTest, EachHourOfYesterdayBringsOneCardOnTimeOrAtTheStart) {
  // UTC+8 is at 12:00: the hour 9 is due at the start, 13 and 23 come on time.
  const DateTime yesterday = BeijingToday().AddDays(-1);
  Reserved(yesterday, {9, 13, 23});
  Hill();
  const auto first = Answer(R"({"IDs":[5]})");
  EXPECT_NE(first.body.find(R"({"Day":"2026-06-15","Hour":9})"), std::string::npos) << first.body;
  EXPECT_EQ(http.requests.size(), 1u);
  EXPECT_EQ(CardCount(), 1u);

  // The checker's first wake settles the hour received at the start; the next one takes 13.
  clock.Advance(3600);
  Pass(150);
  const auto second = Answer(R"({"IDs":[7]})");
  EXPECT_NE(second.body.find(R"("Hour":13)"), std::string::npos) << second.body;
  EXPECT_EQ(CardCount(), 2u);

  clock.Advance(10 * 3600);
  Pass(80);
  Answer(R"({"IDs":[8]})");
  EXPECT_EQ(CardCount(), 3u);
  EXPECT_EQ(http.requests.size(), 3u);
  Pass(130);
  EXPECT_EQ(http.requests.size(), 3u);
  EXPECT_EQ(Saved("all_got_cards"),
            platform::Json::parse(R"([{"my_date":")" + yesterday.ToIso() +
                                  R"(","reserved_hours":[9,13,23],"reserved_but_not_get_card":true}])"));
}

TEST_F(HourCardsTest, AnHourReachedByTheStartAndTheCheckerGivesOneCard) {
  // Frames of a tenth of a second give the start-up's request a budget of 200 s.
  constexpr double kSlowFrame = 0.1;
  Reserved(BeijingToday().AddDays(-1), {9, -2, -3});
  Hill();
  Pass(2, kSlowFrame);
  ASSERT_EQ(http.requests.size(), 1u);
  // The start-up's request hangs while the checker wakes and takes the same hour.
  Pass(75, kSlowFrame);
  EXPECT_EQ(http.requests.size(), 1u);
  http.Finish(0, FakeHttp::Ok(R"({"IDs":[5]})"));
  Pass(3, kSlowFrame);
  EXPECT_EQ(CardCount(), 1u);
  ASSERT_EQ(http.requests.size(), 2u);
  http.Finish(1, FakeHttp::Ok(R"({"IDs":[6]})"));
  Pass(130, kSlowFrame);
  EXPECT_EQ(CardCount(), 1u);
}

TEST_F(HourCardsTest, AnEmptyAnswerIsNoAnswerAndTheStartAsksOnceMore) {
  Reserved(BeijingToday().AddDays(-1), {9, -2, -3});
  Hill();
  Answer(R"({"IDs":[]})");
  EXPECT_EQ(CardCount(), 0u);
  Answer(R"({"IDs":[4]})");
  EXPECT_EQ(http.requests.size(), 2u);
  EXPECT_EQ(CardCount(), 1u);
}

TEST_F(HourCardsTest, AnOldReservationRepeatsItsFirstTwoHoursAndASecondStartAsksNothingTwice) {
  // Reserved on day D; the game starts again on D+3 at 14:00 in UTC+8.
  clock.Set(*DateTime::Make(2026, 6, 15, 6));
  Trust();
  Reserved(BeijingToday().AddDays(-3), {9, 10, 20});
  Hill();
  const auto request = Answer(R"({"IDs":[1,2,3,4,5]})");
  for (const char* pair : {R"({"Day":"2026-06-13","Hour":9})", R"({"Day":"2026-06-13","Hour":10})",
                           R"({"Day":"2026-06-13","Hour":20})", R"({"Day":"2026-06-15","Hour":9})",
                           R"({"Day":"2026-06-15","Hour":10})"})
    EXPECT_NE(request.body.find(pair), std::string::npos) << pair << " in " << request.body;
  EXPECT_EQ(CardCount(), 5u);

  NewRun();
  Trust();
  Hill();
  Pass(80);
  EXPECT_EQ(http.requests.size(), 1u);
}

TEST_F(HourCardsTest, ATapAfterTheTurnOfTheDayIsDroppedAndEndsTheDaysPlay) {
  Object& newDay = world->Create("newDay");
  newDay.SetActive(false);
  world->Create("quit").Add<QuitGame>().forceQuitPanel = &newDay;
  auto buttons = Panel();
  buttons[9]->ChooseMe();
  clock.Advance(24 * 3600);
  Trust();
  buttons[10]->ChooseMe();
  EXPECT_TRUE(newDay.ActiveSelf());
  EXPECT_FALSE(buttons[9]->IsBlue());
  EXPECT_FALSE(buttons[10]->IsBlue());
  EXPECT_EQ(Saved("last_reserve").get<CardRecord>().reserved_hours, (std::array<int, 3>{9, -2, -3}));
  EXPECT_EQ(SavedReserve().reserved_hours, (std::array<int, 3>{9, -2, -3}));
}

TEST_F(HourCardsTest, ASpeciesNewerThanThisVersionGivesNoCardAndAsksToUpdate) {
  WriteAsset("dialog", "id,cn,cnt,en,ja\npost-version,更新,更新,Please update,更新\n");
  LocalizasionStatics().langue = Language::en;
  Object& bubble = world->Create("bubble");
  bubble.Add<UiRect>();
  UiText& text = world->Create("text", &bubble).Add<UiText>();
  bubble.Add<ShowAnnounce>();
  Reserved(BeijingToday().AddDays(-1), {9, -2, -3});
  Hill();
  // The start asks twice when no species comes.
  Answer(R"({"IDs":[43]})");
  Answer(R"({"IDs":[43]})");
  EXPECT_EQ(CardCount(), 0u);
  EXPECT_TRUE(bubble.ActiveSelf());
  EXPECT_EQ(text.Text(), "Please update");
}

}  // namespace
}  // namespace knoll
