/*
 * Plays the client's account calls against a fake HTTP server. A test starts a call, lets frames
 * pass, answers the request by the end of its URL and then looks at what PlayerAccount holds.
 * Three kinds of outcome are kept apart: a record, a refusal the server puts in words, and a
 * connection that gives no answer. Requests stay listed after they are answered, so their number
 * and bodies can be checked at the end.
 */
#include <gtest/gtest.h>

#include "platform/store/Json.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "tests/server/ServerFixture.h"

namespace knoll {
namespace {

using test::FakeHttp;

class AccountsTest : public test::ServerFixture {
 protected:
  void Store(const std::string& id, const std::string& code, const std::string& email) {
    PlayerAccount::Set(PlayerAccount::playerCloudId, id);
    PlayerAccount::Set(PlayerAccount::playerHCode, code);
    PlayerAccount::Set(PlayerAccount::playerEmail, email);
  }
  void Budget() { Frames(GetDataFromServer::normalWaitFrame + 5); }
  // Searches from the newest request back, so a call that was repeated gives its latest body. The
  // result is a JSON null when nothing was sent to that path.
  platform::Json LastBody(const std::string& urlEnd) {
    for (auto r = http.requests.rbegin(); r != http.requests.rend(); ++r)
      if (r->url.ends_with(urlEnd)) return platform::Json::parse(r->body);
    return nullptr;
  }
};

TEST_F(AccountsTest, MD5IsThirtyTwoUpperCaseDigits) {
  EXPECT_EQ(MD5::GetMD5Hash("moss"), "06A311B9097555FF46E11EF76B194F6E");
  EXPECT_TRUE(MD5::VerifyMD5Hash("moss", MD5::GetMD5Hash("moss")));
  EXPECT_FALSE(MD5::VerifyMD5Hash("Moss", MD5::GetMD5Hash("moss")));
}

TEST_F(AccountsTest, AnAnonymousAccountIsStoredFromTheReply) {
  Client().BuyerAutoRegister();
  // The request does not leave within the call itself, so frames have to pass before its body can
  // be looked at.
  Frames(2);
  const platform::Json body = LastBody("/users/register");
  EXPECT_EQ(body["Email"], "");
  EXPECT_EQ(body["Key"], Platform().settings.accessKey);
  ASSERT_TRUE(Answer("/users/register", FakeHttp::Ok(R"({"ID":"a1","Password":"k1"})")));
  Frames(2);
  EXPECT_EQ(PlayerAccount::Id(), "a1");
  EXPECT_EQ(PlayerAccount::Code(), "k1");
  // The handle of the running registration has to be empty again once the reply is handled.
  EXPECT_FALSE(Client().regCoro);
}

TEST_F(AccountsTest, BindingAnEmailStoresItOnlyOnAnEmptyReply) {
  Store("a1", "k1", "");
  ASSERT_TRUE(Client().Register("mei@moss.org", "HASH"));
  // One account request at a time: a second is refused and sends nothing.
  EXPECT_FALSE(Client().Register("mei@moss.org", "HASH"));
  Frames(2);
  EXPECT_EQ(http.CountOf("/users/register"), 1);
  EXPECT_EQ(LastBody("/users/register")["ID"], "a1");
  // A reply that names another id is not taken as success, although the server answered without an
  // error.
  ASSERT_TRUE(Answer("/users/register", FakeHttp::Ok(R"({"ID":"other","Password":""})")));
  // This wait leaves the client free again, which the Register call further down needs in order to
  // be accepted.
  Seconds(2.5);
  EXPECT_EQ(PlayerAccount::Email(), "");
  EXPECT_EQ(PlayerAccount::Code(), "k1");

  ASSERT_TRUE(Client().Register("mei@moss.org", "HASH"));
  ASSERT_TRUE(Answer("/users/register", FakeHttp::Ok(R"({"ID":"","Password":""})")));
  Frames(2);
  EXPECT_EQ(PlayerAccount::Email(), "mei@moss.org");
  EXPECT_EQ(PlayerAccount::Code(), "HASH");
  EXPECT_TRUE(Platform().store->Load<bool>("hhbr"));
}

TEST_F(AccountsTest, AnEmailInUseClearsTheStoredEmail) {
  Store("a1", "k1", "old@moss.org");
  ASSERT_TRUE(Client().Register("mei@moss.org", "HASH"));
  // The server's word arrives as a JSON text, so the quotes belong to the body.
  ASSERT_TRUE(Answer("/users/register", FakeHttp::Ok("\"email_already_exist\"")));
  Frames(2);
  EXPECT_EQ(PlayerAccount::Email(), "");
  // The new code is not taken either: k1 stays and HASH is dropped.
  EXPECT_EQ(PlayerAccount::Code(), "k1");
  EXPECT_EQ(http.CountOf("/users/register"), 1);
}

TEST_F(AccountsTest, ACheckRefusedForgetsTheAccountAndOneUnansweredKeepsIt) {
  Store("a1", "k1", "");
  Client().Login("", "a1", "k1", true);
  // The client tries again by itself after a refused connection. Each wait is long enough for the
  // next attempt to go out, which makes three requests from one Login.
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(Answer("/users/login", FakeHttp::Refused()));
    Seconds(2.5);
  }
  EXPECT_EQ(http.CountOf("/users/login"), 3);
  EXPECT_EQ(PlayerAccount::Id(), "a1");
  // The account is kept but no longer counts as confirmed, as the server never spoke about it.
  EXPECT_FALSE(ServerStatics().storedAccountValid);

  Client().Login("", "a1", "k1", true);
  // This time the server itself rejects the account, and that is what makes the client forget it.
  ASSERT_TRUE(Answer("/users/login", FakeHttp::Ok("\"account_or_password_wrong\"")));
  Frames(2);
  EXPECT_FALSE(PlayerAccount::Stored());
}

TEST_F(AccountsTest, AnIdLoginKeepsTheTypedKeyAndTheStoredEmail) {
  Store("", "", "mei@moss.org");
  Client().Login("", "a9", "typed-key", false);
  ASSERT_TRUE(Answer("/users/login", FakeHttp::Ok(R"({"ID":"","Password":""})")));
  Frames(2);
  // The id and the code stored are the ones handed to Login, as the reply contains neither of
  // them.
  EXPECT_EQ(PlayerAccount::Id(), "a9");
  EXPECT_EQ(PlayerAccount::Code(), "typed-key");
  EXPECT_EQ(PlayerAccount::Email(), "mei@moss.org");
}

TEST_F(AccountsTest, AnEmailLoginStoresTheServersIdAndTurnsDownloadsBackOn) {
  // Switched off beforehand, so that the last check shows the login switching it on.
  ServerStatics().defautDownloadSavefile = false;
  Client().Login("mei@moss.org", "", "HASH", false);
  ASSERT_TRUE(Answer("/users/login", FakeHttp::Ok(R"({"ID":"a1","Password":""})")));
  Frames(2);
  // The id is taken from the reply here, while the email and the code come from the call.
  EXPECT_EQ(PlayerAccount::Id(), "a1");
  EXPECT_EQ(PlayerAccount::Email(), "mei@moss.org");
  EXPECT_EQ(PlayerAccount::Code(), "HASH");
  EXPECT_TRUE(ServerStatics().defautDownloadSavefile);
}

TEST_F(AccountsTest, ANewPasswordReplacesTheCodeOnlyOfTheStoredAccount) {
  Store("a1", "OLD", "mei@moss.org");
  const auto change = [&](const std::string& email) {
    // The new code is given twice: inside the finished request body, and again as the last
    // argument of ChangePwd.
    const ChangePwdRequest request{"123456", email, "key", "NEW", "X"};
    Client().ChangePwd(WriteRecord(request), false, "NEW");
    EXPECT_TRUE(Answer("/users/change_pwd", FakeHttp::Ok("{}")));
    // Lets the first change come to its end before the second one starts.
    Seconds(1.5);
  };
  // The server accepts both changes with the same reply. The difference lies in the email of the
  // request, which has to match the stored one before the stored code is replaced.
  change("someone@else.org");
  EXPECT_EQ(PlayerAccount::Code(), "OLD");
  change("mei@moss.org");
  EXPECT_EQ(PlayerAccount::Code(), "NEW");
}

TEST_F(AccountsTest, AWrongOldPasswordChangesNothing) {
  Store("a1", "OLD", "mei@moss.org");
  Client().ChangePwd(WriteRecord(ChangePwdRequest{"", "mei@moss.org", "key", "NEW", "BAD"}), false, "NEW");
  ASSERT_TRUE(Answer("/users/change_pwd", FakeHttp::Ok("\"password_wrong\"")));
  Seconds(1.5);
  EXPECT_EQ(PlayerAccount::Code(), "OLD");
  // The wait above would have left time for another attempt, but a wrong password is not sent
  // again.
  EXPECT_EQ(http.CountOf("/users/change_pwd"), 1);
}

}  // namespace
}  // namespace knoll
