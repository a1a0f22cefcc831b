/*
 * Tries the switches that make a server look down, slow or wrong. A slow server keeps the caller
 * waiting, so those requests run in a second thread while the test moves the clock. AwaitHeld must
 * come in between: if the clock moved before the request was held, the hold would start at the
 * later time.
 */
#include <future>
#include <thread>

#include "ServerFixture.h"

namespace knoll::backend {
namespace {

using namespace std::chrono;

using PlaytestHooks = ServerTest;

TEST_F(PlaytestHooks, ADownServerRefusesConnectionsAndKeepsItsData) {
  Post("data/insert", Visite_Insert{"kept", "{}"});
  const int port = server_->Port();
  server_->SetReachable(false);
  // Status 0 is the fixture's sign that no HTTP reply came at all.
  EXPECT_EQ(Get("clock/").status, 0);
  EXPECT_EQ(server_->Port(), port);
  ASSERT_TRUE(server_->SetReachable(true)) << server_->Error();
  EXPECT_EQ(server_->Port(), port);
  EXPECT_EQ(Post("data/read", NeighborId{"kept"}).body, R"({"Record":"{}"})");
}

/// Waits, without sleeping, until the server holds the given number of replies.
void AwaitHeld(const Server& server, int count) {
  while (server.HeldReplies() != count) std::this_thread::yield();
}

TEST_F(PlaytestHooks, ASlowServerHoldsEachReplyUntilTheClockHasMoved) {
  server_->SetSlow(5);
  auto reply = std::async(std::launch::async, [this] { return Get("clock/"); });
  AwaitHeld(*server_, 1);
  clock_.Advance(seconds{4});
  server_->ClockMoved();
  // Four of the five seconds have passed, so the reply must still be held; waiting zero seconds
  // only asks whether it is ready.
  EXPECT_EQ(reply.wait_for(seconds{0}), std::future_status::timeout);
  EXPECT_EQ(server_->HeldReplies(), 1);
  clock_.Advance(seconds{1});
  server_->ClockMoved();
  const auto clock = ReadRecord<Clock>(reply.get().body);
  ASSERT_TRUE(clock);
  // The reply tells the time of its release, not that of its arrival.
  EXPECT_EQ(clock->Time, "01:30:05");
  EXPECT_EQ(server_->HeldReplies(), 0);

  server_->SetSlow(0);
  EXPECT_EQ(Get("clock/").status, 200);
}

TEST_F(PlaytestHooks, HeldRepliesAreReleasedWhenTheServerIsNoLongerSlowOrGoesDown) {
  server_->SetSlow(60);
  auto first = std::async(std::launch::async, [this] { return Get("clock/"); });
  AwaitHeld(*server_, 1);
  server_->SetSlow(0);
  EXPECT_EQ(first.get().status, 200);

  server_->SetSlow(60);
  auto second = std::async(std::launch::async, [this] { return Get("clock/"); });
  AwaitHeld(*server_, 1);
  // Going down must let the held request go, or the get below would wait for ever.
  server_->SetReachable(false);
  EXPECT_NE(second.get().status, 200);
}

TEST_F(PlaytestHooks, ASetReplyAnswersItsPathUntilCleared) {
  server_->SetReply("clock/", 200, "\"busy\"");
  server_->SetReply("messages/en/announce/51", 500, "");
  EXPECT_EQ(Get("clock/").body, "\"busy\"");
  EXPECT_EQ(Get("messages/en/announce/51").status, 500);
  EXPECT_EQ(Get("messages/announce/51").body, R"({"Announce":"ok","Id":51})");  // another path
  server_->ClearReplies();
  EXPECT_TRUE(ReadRecord<Clock>(Get("clock/").body));
}

}  // namespace
}  // namespace knoll::backend
