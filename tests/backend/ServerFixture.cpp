/*
 * Gives the server tests their common ground: a folder that vanishes afterwards, a server on a
 * free port with a clock the test controls, and short ways to send requests. SetUp starts the
 * server before each test and TearDown stops it; Restart puts a new one in its place on the same
 * folder and port. Requests go over real HTTP connections.
 */
#include "ServerFixture.h"

#include <cstdlib>

#include "backend/Secrets.h"
#include "platform/Settings.h"
#include "platform/store/Document.h"
#include "platform/store/Sealer.h"

namespace knoll::backend {

TempFolder::TempFolder() {
  // mkdtemp writes the chosen name over the six X, so it needs a string it may change.
  std::string pattern = (std::filesystem::temp_directory_path() / "knoll-backend-XXXXXX").string();
  path_ = ::mkdtemp(pattern.data());
}

TempFolder::~TempFolder() {
  std::error_code ignored;
  // With an error code remove_all reports a failure instead of throwing, which a destructor must
  // not do.
  std::filesystem::remove_all(path_, ignored);
}

std::string AccessKey() {
  return platform::Settings{}.accessKey;
}

std::string HillIdIn(const std::string& record) {
  // Made on the first call and kept for the later ones.
  static const platform::Sealer sealer(platform::Settings{}.savePassword);
  const auto sealed = DecodeBase64(record);
  // Each step runs only if the one before gave something. "YQ==" decodes to "a", which does not
  // open, and the result is an empty id.
  const auto plain = sealed ? sealer.Open(*sealed) : std::nullopt;
  const auto values = plain ? platform::DecodeDocument(*plain) : std::nullopt;
  if (!values || !values->contains("neighbor_id") || !(*values)["neighbor_id"].is_string()) return "";
  return (*values)["neighbor_id"].get<std::string>();
}

void ServerTest::SetUp() {
  Server::Options options;
  options.dataDir = folder_.Path() / "data";
  options.port = 0;
  // The server asks the fixture's clock each time, so a test can move time while it runs. The
  // fixture must outlive the server.
  options.now = [this] { return clock_.Now(); };
  server_ = std::make_unique<Server>(options);
  ASSERT_TRUE(server_->Start()) << server_->Error();
}

void ServerTest::TearDown() {
  server_.reset();
}

void ServerTest::Restart() {
  // The port must be read while the old server still exists, and that server must be gone before
  // the new one takes over its port and folder.
  const int port = server_->Port();
  server_.reset();
  Server::Options options;
  options.dataDir = folder_.Path() / "data";
  options.port = port;
  options.now = [this] { return clock_.Now(); };
  server_ = std::make_unique<Server>(options);
  ASSERT_TRUE(server_->Start()) << server_->Error();
}

namespace {

HttpReply From(const httplib::Result& result) {
  // Without a reply the status stays 0, which no real HTTP answer has.
  if (!result) return {};
  return {result->status, result->body};
}

}  // namespace

HttpReply ServerTest::Get(const std::string& path) {
  httplib::Client client("127.0.0.1", server_->Port());
  return From(client.Get(("/v1/" + path).c_str()));
}

HttpReply ServerTest::Post(const std::string& path, const std::string& body) {
  httplib::Client client("127.0.0.1", server_->Port());
  return From(client.Post(("/v1/" + path).c_str(), body, "application/json;charset=utf-8"));
}

AccountReply ServerTest::NewAccount() {
  const auto reply =
      ReadRecord<AccountReply>(Post("users/register", AccountRequest{"", "", AccessKey(), ""}).body);
  EXPECT_TRUE(reply && reply->ID && reply->Password);
  // EXPECT_TRUE does not stop here, so a failed registration hands back empty texts and the test
  // can go on to its end.
  return reply.value_or(AccountReply{"", ""});
}

}  // namespace knoll::backend
