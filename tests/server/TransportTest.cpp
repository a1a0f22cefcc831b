/*
 * Covers the way from a raw HTTP reply to the caller. The pure helpers that classify replies,
 * escape ids and build records come first; then the coroutines of GetDataFromServer and
 * ExchangeFile_Server run against requests finished by hand. Both report through two callbacks,
 * one for the state and one for the text. The two classes differ in how they name a failed POST
 * and in what they do at their limit of parallel calls.
 */
#include "server/ExchangeFile_Server.h"
#include "server/RecordHelpers.h"
#include "server/ServerReply.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using platform::HttpReply;
using State = GetDataFromServer::State;
using test::FakeHttp;

TEST(ServerReplyTest, OutcomesOfGetAndPost) {
  struct Case {
    const char* what;
    HttpReply reply;
    ReplyOutcome get, post;
  };
  // A quoted word is an error whatever the status, and an empty body is no outcome even with a
  // good status. GET and POST part where no word came back: a plain 500 or a refused connection is
  // an error for GET but failed for POST.
  const Case cases[] = {
      {"record", FakeHttp::Ok(R"({"IDs":[1]})"), ReplyOutcome::done, ReplyOutcome::done},
      {"bare null", FakeHttp::Ok("null"), ReplyOutcome::done, ReplyOutcome::done},
      {"error word", FakeHttp::Ok("\"email_not_exist\""), ReplyOutcome::error, ReplyOutcome::error},
      {"error word with a status", FakeHttp::Status(409, "\"email_already_exist\""), ReplyOutcome::error,
       ReplyOutcome::error},
      {"status without a word", FakeHttp::Status(500, "Internal Server Error"), ReplyOutcome::error,
       ReplyOutcome::failed},
      {"empty", FakeHttp::Ok(""), ReplyOutcome::none, ReplyOutcome::none},
      {"refused", FakeHttp::Refused(), ReplyOutcome::error, ReplyOutcome::failed},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ReadGetReply(c.reply), c.get) << c.what;
    EXPECT_EQ(ReadPostReply(c.reply), c.post) << c.what;
  }
}

TEST(ServerReplyTest, IdsCannotLeaveTheirSegment) {
  EXPECT_EQ(EscapePathSegment("0123abcdef"), "0123abcdef");
  // The slash is escaped, so the id stays one segment and cannot address another route; the dots
  // may remain.
  EXPECT_EQ(EscapePathSegment("../users/login"), "..%2Fusers%2Flogin");
  EXPECT_EQ(EscapePathSegment("a b?c#"), "a%20b%3Fc%23");
  // Replies of the login and download addresses are kept out of the log.
  EXPECT_FALSE(ReplyMayBeLogged("http://h/v1/users/login"));
  EXPECT_FALSE(ReplyMayBeLogged("http://h/v1/cloud/download"));
  EXPECT_TRUE(ReplyMayBeLogged("http://h/v1/exchange/"));
}

TEST(ServerReplyTest, ErrorWordsCompareWithoutQuotesOrSpaces) {
  EXPECT_TRUE(GetDataFromServer::CompareErrorInfo("\"email_already_exist\"", "email_already_exist"));
  // Spaces and line breaks are dropped on both sides, so the expected word may contain a space
  // too.
  EXPECT_TRUE(GetDataFromServer::CompareErrorInfo("\" email_already\n_exist \"", "email_already _exist"));
  EXPECT_FALSE(GetDataFromServer::CompareErrorInfo("\"email_not_exist\"", "email_already_exist"));
}

TEST(RecordHelpersTest, ClockDayAndHour) {
  // Leading zeros go and trailing text after the day is ignored. A date that cannot be read gives
  // "n", whereas Hour hands on the "x" of an unreadable time.
  EXPECT_EQ(StandardDay(Clock{"2024-05-06", "09:30:00"}), "2024/5/6");
  EXPECT_EQ(StandardDay(Clock{"2024-12-20T", "09:30:00"}), "2024/12/20");
  EXPECT_EQ(StandardDay(Clock{"x", "x"}), "n");
  EXPECT_EQ(StandardDay(Clock{}), "n");
  EXPECT_EQ(Hour(Clock{"2024-05-06", "09:30:00"}), "09");
  EXPECT_EQ(Hour(Clock{"2024-05-06", "x"}), "x");
}

TEST(RecordHelpersTest, CardTimeIsTheDayAfterEachReservation) {
  const auto day = *platform::DateTime::Make(2024, 1, 8, 15);
  const auto yearEnd = *platform::DateTime::Make(2024, 12, 31);
  // The day moves on by one and may cross the year: 31 December 2024 becomes 2025-01-01. The time
  // of day in the DateTime is not used; the hour comes from the second list.
  EXPECT_EQ(WriteRecord(MakeCardTime({day, yearEnd}, {7, 23})),
            R"({"Time":[{"Day":"2024-01-09","Hour":7},{"Day":"2025-01-01","Hour":23}]})");
  // One day with two hours cannot be paired, so the whole list is written as null.
  EXPECT_EQ(WriteRecord(MakeCardTime({day}, {7, 8})), R"({"Time":null})");
}

class TransportTest : public test::ServerFixture {
 protected:
  // The starting values show whether a callback ran: "untouched" is not a text the server sends
  // here. The record is held by shared pointer because the callbacks live in a coroutine that may
  // outlast the test's local variables.
  struct Seen {
    State state = State::wait;
    std::string text = "untouched";
    int calls = 0;
  };
  GetDataFromServer::StateCallback Into(std::shared_ptr<Seen> seen) {
    return [seen](State s) {
      seen->state = s;
      ++seen->calls;
    };
  }
  GetDataFromServer::TextCallback TextOf(std::shared_ptr<Seen> seen) {
    return [seen](const std::string& t) { seen->text = t; };
  }
};

TEST_F(TransportTest, APostThatIsRefusedOrAnsweredWithAStatusHasFailed) {
  for (const HttpReply& reply : {FakeHttp::Refused(), FakeHttp::Status(503, "busy")}) {
    auto seen = std::make_shared<Seen>();
    Client().StartRoutine(Client().HttpPost("http://server:8080/v1/cards/", "{}", Into(seen), TextOf(seen)));
    Frames(1);
    // Requests stay in the list after they are finished, so the newest is the last one.
    ASSERT_TRUE(http.Finish(http.requests.size() - 1, reply));
    Frames(2);
    EXPECT_EQ(seen->state, State::fail);
    EXPECT_EQ(seen->text, "untouched");
  }
  EXPECT_EQ(http.requests.back().header.value, "application/json;charset=utf-8");
}

TEST_F(TransportTest, AnEmptyReplyLeavesTheCallerWaiting) {
  auto seen = std::make_shared<Seen>();
  Client().StartRoutine(Client().GetRequest("http://server:8080/v1/clock/", Into(seen), TextOf(seen)));
  // No frame runs before this, so the request must already go out when the routine starts.
  http.Finish(0, FakeHttp::Ok(""));
  Frames(3);
  EXPECT_EQ(seen->state, State::wait);
  // State wait is also the starting value; the call count proves that the callback did run once. A
  // caller that loops until the state changes must have its own limit for this case.
  EXPECT_EQ(seen->calls, 1);
  EXPECT_FALSE(http.requests[0].Alive());
}

TEST_F(TransportTest, AGetErrorWordIsNotPassedOn) {
  auto seen = std::make_shared<Seen>();
  Client().StartRoutine(Client().GetRequest("http://server:8080/v1/clock/", Into(seen), TextOf(seen)));
  http.Finish(0, FakeHttp::Ok("\"busy\""));
  Frames(1);
  EXPECT_EQ(seen->state, State::error);
  // The word itself is not handed over; the caller learns only that there was an error.
  EXPECT_EQ(seen->text, "untouched");
}

TEST_F(TransportTest, ASeventhExchangeWaitsForAPlaceAndEveryEndGivesItBack) {
  Object& host = world->Create("exchange");
  auto& exchange = host.Add<ExchangeFile_Server>();
  for (int i = 0; i < 7; ++i)
    exchange.StartRoutine(exchange.GetRequest(
        "http://server:8080/v1/anti-words/", [](ExchangeFile_Server::State) {}, [](const std::string&) {}));
  // Six calls hold a place and the seventh has sent nothing yet. It waits for a place and is not
  // dropped.
  Frames(1);
  EXPECT_EQ(http.requests.size(), 6u);
  EXPECT_EQ(exchange.internet_occupy, 6);
  http.Finish(0, FakeHttp::Ok(""));  // no outcome still gives the place back
  Frames(3);
  EXPECT_EQ(http.requests.size(), 7u);
  // Hiding the object ends every call; their places go back with them.
  host.SetActive(false);
  // The places return without another frame, and the requests end with the calls. A place lost
  // here would lower the limit for good.
  EXPECT_EQ(exchange.internet_occupy, 0);
  for (const auto& request : http.requests) EXPECT_FALSE(request.Alive());
}

TEST_F(TransportTest, AnExchangePostThatDidNotCompleteIsAnError) {
  Object& host = world->Create("exchange");
  auto& exchange = host.Add<ExchangeFile_Server>();
  auto state = std::make_shared<ExchangeFile_Server::State>(ExchangeFile_Server::State::wait);
  exchange.StartRoutine(exchange.HttpPost(
      "http://server:8080/v1/data/read", "{}", [state](ExchangeFile_Server::State s) { *state = s; },
      [](const std::string&) {}));
  Frames(1);
  http.Finish(0, FakeHttp::Refused());
  Frames(1);
  // The same refused POST gives fail in GetDataFromServer, so callers of the two classes must test
  // for different states.
  EXPECT_EQ(*state, ExchangeFile_Server::State::error);
}

TEST_F(TransportTest, ATextFetchGivesUpSilentlyAfterFiveTries) {
  int called = 0;
  Client().StartRoutine(Client().GetMessage("http://server:8080/v1/messages/ads/", "1510",
                                            [&called](const std::string&) { ++called; }));
  // Nothing answers, so each round lets one try run out and the next begin. After the fifth the
  // callback is still not called, and the caller gets no sign of the failure; just the counter
  // goes back to 0.
  for (int i = 0; i < 5; ++i) Frames(GetDataFromServer::normalWaitFrame + 40);
  EXPECT_EQ(http.CountOf("/ads/1510"), 5);
  EXPECT_EQ(called, 0);
  EXPECT_EQ(Client().messCoro, 0);
}

TEST_F(TransportTest, ASixteenthTextFetchIsDropped) {
  for (int i = 0; i < 15; ++i)
    Client().StartRoutine(Client().GetMessage("http://server:8080/v1/messages/ads/", std::to_string(i),
                                              [](const std::string&) {}));
  Frames(1);
  // Fifteen fetches may run at once. One more ends without a request instead of waiting for a
  // place as an exchange call does, so its text has to be asked for again.
  EXPECT_EQ(Client().messCoro, 15);
  Client().StartRoutine(
      Client().GetMessage("http://server:8080/v1/messages/ads/", "late", [](const std::string&) {}));
  Frames(2);
  EXPECT_EQ(http.CountOf("/ads/late"), 0);
}

}  // namespace
}  // namespace knoll
