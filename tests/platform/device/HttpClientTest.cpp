/*
 * Runs an HttpClient against a small HTTP server on the loopback address and checks the replies,
 * errors and cancelling. The server answers on its own threads, while calls move forward only when
 * the test thread pumps the client. Two promises steer the slow page: one tells the test that the
 * request has arrived, the other holds the answer back until the test ends. The fixture starts the
 * server before each test and stops it afterwards, so no test shares a connection or a port with
 * another.
 */
#include "platform/device/HttpClient.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <future>
#include <thread>

namespace knoll::platform {
namespace {

const HttpHeader kJson{"Content-Type", "application/json;charset=utf-8"};

/// A port on the loopback address on which nothing listens.
int ClosedPort() {
  const int probe = ::socket(AF_INET, SOCK_STREAM, 0);
  // The port stays zero, so bind lets the system pick a free one and getsockname reads back which
  // it was. Once the socket is closed, a connection to that port is refused.
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  ::bind(probe, reinterpret_cast<sockaddr*>(&address), sizeof address);
  socklen_t length = sizeof address;
  ::getsockname(probe, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(probe);
  // The socket address holds the port in network byte order.
  return ntohs(address.sin_port);
}

class HttpClientTest : public testing::Test {
 protected:
  void SetUp() override {
    server.Get("/v1/clock/", [](const httplib::Request&, httplib::Response& response) {
      response.set_content(R"({"Day":"2026-06-15","Time":"10:00:00"})", "application/json");
    });
    server.Get("/v1/missing", [](const httplib::Request&, httplib::Response& response) {
      response.status = 404;
      response.set_content("no such page", "text/plain");
    });
    server.Post("/v1/users/login", [](const httplib::Request& request, httplib::Response& response) {
      // Sends back the content type and the body joined by a bar, so the test can see both as the
      // server received them.
      response.set_content(request.get_header_value("Content-Type") + "|" + request.body, "text/plain");
    });
    server.Get("/v1/slow", [this](const httplib::Request&, httplib::Response& response) {
      // A promise can be set only once, so a test may request this page a single time.
      reacher.set_value();
      released.wait();
      response.set_content("late", "text/plain");
    });
    // A connection kept open for the next call would hold the server's stop back for seconds.
    server.set_keep_alive_max_count(1);
    port = server.bind_to_any_port("127.0.0.1");
    // The socket listens from the bind on, so calls wait in its queue until the server thread takes them.
    listening = std::thread([this] { server.listen_after_bind(); });
  }

  void TearDown() override {
    // This comes first because the slow handler may still be waiting; joining the server thread
    // would otherwise hang on it.
    releaser.set_value();
    server.stop();
    listening.join();
  }

  std::string Url(const std::string& path) const { return "http://127.0.0.1:" + std::to_string(port) + path; }

  /// Pumps as a frame loop would until the call has finished; a call that never finishes fails the test.
  HttpReply Await(const HttpCall& call) {
    // The limit turns a call that hangs into a failed check, so the test run does not hang with
    // it.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!call.Finished() && std::chrono::steady_clock::now() < limit) {
      client.Pump();
      std::this_thread::yield();
    }
    EXPECT_TRUE(call.Finished());
    return call.Reply();
  }

  httplib::Server server;
  int port = 0;
  std::thread listening;
  // Members are initialized in the order they are declared, so each promise has to stand above the
  // future taken from it.
  std::promise<void> reacher;  // the slow handler has the call
  std::future<void> reached = reacher.get_future();
  std::promise<void> releaser;  // lets the slow handler answer
  std::shared_future<void> released = releaser.get_future().share();
  HttpClient client;
};

TEST_F(HttpClientTest, ACallStartsOnlyAtThePumpAndFinishesWithoutBlocking) {
  const HttpCall call = client.Get(Url("/v1/clock/"));
  EXPECT_FALSE(call.Finished());
  // The reply can be read before the call has finished and is simply empty until then.
  EXPECT_EQ(call.Reply().text, "");
  EXPECT_EQ(Await(call).text, R"({"Day":"2026-06-15","Time":"10:00:00"})");
  EXPECT_EQ(client.Pending(), 0u);
}

TEST_F(HttpClientTest, APostSendsItsRawBodyAndHeader) {
  const std::string body = R"({"Email":"树@example.org","Password":"x"})";
  const HttpReply reply = Await(client.Post(Url("/v1/users/login"), body, kJson));
  EXPECT_TRUE(reply.completed);
  EXPECT_EQ(reply.text, "application/json;charset=utf-8|" + body);
}

TEST_F(HttpClientTest, EachOutcomeIsReportedWhole) {
  const std::string refused = "http://127.0.0.1:" + std::to_string(ClosedPort()) + "/v1/clock/";
  struct Case {
    const char* what;
    HttpCall call;
    HttpReply expected;  // an error text of "?" means any text but none
  };
  // All five calls are queued before the first is awaited, so they run side by side and a later
  // one may already be finished when its turn comes. The table also keeps them alive, since
  // letting go of a call cancels it.
  const Case cases[] = {
      {"a reply",
       client.Get(Url("/v1/clock/")),
       {true, false, false, 200, "", R"({"Day":"2026-06-15","Time":"10:00:00"})"}},
      {"an error status",
       client.Get(Url("/v1/missing")),
       {true, false, true, 404, "HTTP 404", "no such page"}},
      {"a refused GET", client.Get(refused), {false, true, false, 0, "?", ""}},
      {"a refused POST", client.Post(refused, "{}", kJson), {false, true, false, 0, "?", ""}},
      {"another protocol", client.Get("file:///etc/hostname"), {false, false, false, 0, "?", ""}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const HttpReply reply = Await(c.call);
    EXPECT_EQ(reply.completed, c.expected.completed);
    EXPECT_EQ(reply.connectionFailed, c.expected.connectionFailed);
    // An error status is still a completed call with its text; connectionFailed is kept for a
    // server that could not be reached.
    EXPECT_EQ(reply.httpError, c.expected.httpError);
    EXPECT_EQ(reply.status, c.expected.status);
    if (c.expected.error == "?") {
      EXPECT_NE(reply.error, "");
    } else {
      EXPECT_EQ(reply.error, c.expected.error);
    }
    EXPECT_EQ(reply.text, c.expected.text);
  }
}

TEST_F(HttpClientTest, LettingGoOfACallCancelsIt) {
  {
    const HttpCall call = client.Get(Url("/v1/slow"));
    while (reached.wait_for(std::chrono::seconds(0)) != std::future_status::ready) client.Pump();
    // The server has the request but cannot answer yet, so the call is surely under way when the
    // block ends and lets go of it.
    EXPECT_EQ(client.Pending(), 1u);
  }
  // The cancelled call leaves the pending count by the next Pump at the latest.
  client.Pump();
  EXPECT_EQ(client.Pending(), 0u);
  // Other calls go on as before.
  EXPECT_TRUE(Await(client.Get(Url("/v1/clock/"))).completed);
}

}  // namespace
}  // namespace knoll::platform
