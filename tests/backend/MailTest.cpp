/*
 * Runs the reset of a password with a mail server set, once with a fake one that takes the mail
 * and once with an address where the connection fails. The fake speaks just enough SMTP for one
 * message, in a thread of its own, and keeps all that the client sent. The first test reads the
 * code out of that mail and changes the password with it, so the whole way from request to new
 * password is covered. The kept text may be read only after the thread has ended, which
 * Conversation sees to.
 */
#include <regex>
#include <thread>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include "ServerFixture.h"

namespace knoll::backend {
namespace {

/// A mail server on loopback that takes one message and keeps what it was told.
class FakeMailServer {
 public:
  FakeMailServer() {
    listening_ = ::socket(AF_INET, SOCK_STREAM, 0);
    // The port stays 0, so the system picks a free one, and getsockname reads back which it was.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof address;
    if (::bind(listening_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        ::listen(listening_, 1) != 0)
      ADD_FAILURE() << "the fake mail server could not listen";
    ::getsockname(listening_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
    // A server that never calls leaves the test failing, not hanging.
    const timeval limit{10, 0};
    ::setsockopt(listening_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // The thread starts last, when the socket is listening and has its time limit. A client may
    // connect before the thread reaches accept, as the system queues the connection.
    thread_ = std::thread([this] { Serve(); });
  }
  ~FakeMailServer() {
    // The thread may still be using the socket, so it must end before the socket is closed. If no
    // client came, this waits until the time limit of ten seconds runs out.
    if (thread_.joinable()) thread_.join();
    ::close(listening_);
  }
  int Port() const { return port_; }
  /// Everything the client sent, once the conversation is over.
  std::string Conversation() {
    // Joining makes the text readable without a lock. A second call, or the destructor, finds
    // nothing left to join and goes straight on.
    if (thread_.joinable()) thread_.join();
    return conversation_;
  }

 private:
  void Serve() {
    const int client = ::accept(listening_, nullptr, nullptr);
    // When the time limit passes without a client, accept fails and the conversation stays empty.
    if (client < 0) return;
    const timeval limit{10, 0};
    ::setsockopt(client, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit);
    // MSG_NOSIGNAL keeps a client that has hung up from ending the test program with SIGPIPE.
    const auto say = [client](const std::string& line) {
      ::send(client, line.data(), line.size(), MSG_NOSIGNAL);
    };
    // In SMTP the server speaks first; the client sends nothing before this greeting.
    say("220 fake ready\r\n");
    bool inData = false;
    std::string pending;
    char buffer[4096];
    // Both a closed connection (0) and a time limit that ran out (-1) end the loop.
    for (ssize_t got; (got = ::recv(client, buffer, sizeof buffer, 0)) > 0;) {
      conversation_.append(buffer, static_cast<std::size_t>(got));
      // One read may bring half a line or several lines. A piece such as "MAIL FR" waits here for
      // its line end; each finished line is then cut off together with its two end characters.
      pending.append(buffer, static_cast<std::size_t>(got));
      for (std::size_t end; (end = pending.find("\r\n")) != std::string::npos; pending.erase(0, end + 2)) {
        const std::string line = pending.substr(0, end);
        // Inside the mail, lines get no answer until a single dot ends it, and a text line that
        // starts with QUIT is not taken for a command.
        if (inData) {
          if (line == ".") {
            inData = false;
            say("250 queued\r\n");
          }
        } else if (line.starts_with("DATA")) {
          inData = true;
          say("354 go on\r\n");
        } else if (line.starts_with("QUIT")) {
          say("221 bye\r\n");
          ::close(client);
          return;
        } else {
          // Each other command is agreed to. This short answer to the client's hello offers no
          // extensions, so the talk stays plain SMTP.
          say("250 ok\r\n");
        }
      }
    }
    ::close(client);
  }

  int listening_ = -1;
  int port_ = 0;
  std::thread thread_;
  std::string conversation_;
};

TEST(Mail, AResetCodeGoesOutBySmtpWhenAMailServerIsSet) {
  // The fake comes before the server because its port goes into the server's mail address.
  FakeMailServer mail;
  TempFolder folder;
  Server::Options options;
  options.dataDir = folder.Path();
  options.port = 0;
  options.mail = {"smtp://127.0.0.1:" + std::to_string(mail.Port()), "knoll@example.org"};
  Server server(options);
  ASSERT_TRUE(server.Start()) << server.Error();
  httplib::Client client("127.0.0.1", server.Port());
  const auto post = [&client](const std::string& path, const std::string& body) {
    return client.Post(("/v1/" + path).c_str(), body, "application/json")->body;
  };
  // An empty address and ID ask for a new account. The second registration then names that ID to
  // give the account its mail address and password.
  const auto account =
      ReadRecord<AccountReply>(post("users/register", WriteRecord(AccountRequest{"", "", AccessKey(), ""})));
  ASSERT_TRUE(account);
  post("users/register", WriteRecord(AccountRequest{"a@example.org", account->ID, AccessKey(), "OLD"}));
  EXPECT_EQ(post("users/forget_pwd", WriteRecord(ForgetPwdRequest{"a@example.org", AccessKey()})), "{}");

  // Waits for the fake's thread to end, so the whole mail is there to be searched.
  const std::string conversation = mail.Conversation();
  EXPECT_NE(conversation.find("MAIL FROM:<knoll@example.org>"), std::string::npos) << conversation;
  EXPECT_NE(conversation.find("RCPT TO:<a@example.org>"), std::string::npos);
  std::smatch code;
  // The brackets catch the six digits alone, which the next request sends as code[1].
  ASSERT_TRUE(std::regex_search(conversation, code, std::regex("password: ([0-9]{6})")));
  EXPECT_EQ(post("users/change_pwd",
                 WriteRecord(ChangePwdRequest{code[1].str(), "a@example.org", AccessKey(), "NEW", ""})),
            "{}");
  // With a mail server set, the message must not also be written to the outbox file in the data
  // folder.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() / "outbox.txt"));
}

TEST(Mail, AMailServerThatCannotBeReachedGetsAnErrorWord) {
  TempFolder folder;
  Server::Options options;
  options.dataDir = folder.Path();
  options.port = 0;
  // Nothing is expected to listen on port 1 of loopback, so the connection is refused at once and
  // the test need not wait.
  options.mail = {"smtp://127.0.0.1:1", "knoll@example.org"};
  Server server(options);
  ASSERT_TRUE(server.Start()) << server.Error();
  httplib::Client client("127.0.0.1", server.Port());
  const auto account = ReadRecord<AccountReply>(
      client
          .Post("/v1/users/register", WriteRecord(AccountRequest{"", "", AccessKey(), ""}),
                "application/json")
          ->body);
  ASSERT_TRUE(account);
  client.Post("/v1/users/register",
              WriteRecord(AccountRequest{"a@example.org", account->ID, AccessKey(), "OLD"}),
              "application/json");
  // The failure must show in the reply: "{}" would tell the player that a code is on its way.
  EXPECT_EQ(client
                .Post("/v1/users/forget_pwd", WriteRecord(ForgetPwdRequest{"a@example.org", AccessKey()}),
                      "application/json")
                ->body,
            "\"mail_failed\"");
}

}  // namespace
}  // namespace knoll::backend
