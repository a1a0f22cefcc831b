/*
 * Tests accounts, cloud saves and the identity check by posting requests to a running server and
 * comparing its replies. Most tests first make an anonymous account and then use its id and code
 * as credentials. Refusals come back as a quoted word in the body, so the tests compare bodies
 * rather than the status. Where replies are not enough, they read the server's files in the data
 * folder, move its clock or restart it.
 */
#include <fstream>
#include <regex>

#include <openssl/bn.h>
#include <openssl/core_names.h>
#include <openssl/evp.h>
#include <openssl/param_build.h>
#include <openssl/rsa.h>

#include "ServerFixture.h"

#include "backend/Secrets.h"

namespace knoll::backend {
namespace {

using namespace std::chrono;

/// What the game sends as the password of an e-mail account: an MD5 in hexadecimal.
constexpr const char* kPasswordHash = "5F9706BFAF87B74CDA08AE7B830DC6D0";
// Must differ from the first hash, so that a login shows which of the two passwords is in force.
constexpr const char* kNewPasswordHash = "E1DB6F0379E148A24BE84916D1457BD0";

// Wraps the account requests with the right access key filled in; a test of a wrong key has to
// build its request itself.
class Accounts : public ServerTest {
 protected:
  HttpReply Register(const std::string& email, const std::string& id, const std::string& password) {
    return Post("users/register", AccountRequest{email, id, AccessKey(), password});
  }
  HttpReply Login(const std::string& email, const std::string& id, const std::string& password) {
    return Post("users/login", AccountRequest{email, id, AccessKey(), password});
  }
  // The new password comes before the old one, as in the request. Tests pass an empty code to use
  // the old password, or an empty old password to use a code.
  HttpReply Change(const std::string& code, const std::string& email, const std::string& newPassword,
                   const std::string& oldPassword) {
    return Post("users/change_pwd", ChangePwdRequest{code, email, AccessKey(), newPassword, oldPassword});
  }
  HttpReply Forget(const std::string& email) {
    return Post("users/forget_pwd", ForgetPwdRequest{email, AccessKey()});
  }

  /// An account bound to the e-mail, with its id.
  std::string BoundAccount(const std::string& email) {
    const AccountReply account = NewAccount();
    // Empty fields in the reply mean success. EXPECT is used because ASSERT needs a function that
    // returns void.
    EXPECT_EQ(Register(email, *account.ID, kPasswordHash).body, R"({"ID":"","Password":""})");
    return *account.ID;
  }

  /// The last code written to the outbox for that address.
  std::string LastCode(const std::string& email) {
    std::ifstream outbox(folder_.Path() / "data" / "outbox.txt");
    std::string line, code;
    while (std::getline(outbox, line)) {
      std::smatch match;
      // Each match overwrites the one before, so the newest line wins; with no match the result is
      // an empty string.
      if (std::regex_match(line, match, std::regex("[^\t]*\t" + email + "\t([0-9]{6})"))) code = match[1];
    }
    return code;
  }
};

TEST_F(Accounts, AnonymousAccountsHaveUnguessableIdsAndCodes) {
  const AccountReply first = NewAccount();
  const AccountReply second = NewAccount();
  // 32 hexadecimal digits hold 128 bits.
  EXPECT_TRUE(std::regex_match(*first.ID, std::regex("[0-9a-f]{32}")));
  EXPECT_TRUE(std::regex_match(*first.Password, std::regex("[0-9a-f]{32}")));
  EXPECT_NE(first.ID, second.ID);
  EXPECT_NE(first.Password, second.Password);
  EXPECT_EQ(Login("", *first.ID, *first.Password).body, R"({"ID":"","Password":""})");
  EXPECT_EQ(Login("", *first.ID, *second.Password).body, "\"account_or_password_wrong\"");
  // An unknown id gets the same word as a wrong password, so the reply does not tell which ids
  // exist.
  EXPECT_EQ(Login("", "unknown", *first.Password).body, "\"account_or_password_wrong\"");
}

TEST_F(Accounts, CodesAreKeptOnlyAsArgon2idHashes) {
  const AccountReply account = NewAccount();
  Register("a@example.org", *account.ID, kPasswordHash);
  std::ifstream database(folder_.Path() / "data" / "knoll.db", std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(database)), {});
  // In write-ahead mode SQLite keeps recent changes in this second file until a checkpoint, so the
  // database file alone could miss the hashes.
  std::ifstream log(folder_.Path() / "data" / "knoll.db-wal", std::ios::binary);
  const std::string walBytes((std::istreambuf_iterator<char>(log)), {});
  for (const std::string& content : {bytes, walBytes}) {
    EXPECT_EQ(content.find(*account.Password), std::string::npos);
    EXPECT_EQ(content.find(kPasswordHash), std::string::npos);
  }
  // Guards the searches above: a file that could not be opened reads as empty and would pass them,
  // but it could not contain this prefix.
  EXPECT_NE((bytes + walBytes).find("$argon2id$"), std::string::npos);
}

TEST_F(Accounts, AnEmailIsBoundOnceAndThenLogsIn) {
  const AccountReply account = NewAccount();
  EXPECT_EQ(Register("Player@Example.org", *account.ID, kPasswordHash).body, R"({"ID":"","Password":""})");
  // The bound password replaces the anonymous code.
  EXPECT_EQ(Login("", *account.ID, *account.Password).body, "\"account_or_password_wrong\"");
  EXPECT_EQ(Login("", *account.ID, kPasswordHash).body, R"({"ID":"","Password":""})");
  // The address was registered with capitals and is sent here in lower case with a leading space,
  // so both must be normalised. A login by e-mail returns the id, which the caller did not send.
  EXPECT_EQ(Login(" player@example.org", "", kPasswordHash).body,
            R"({"ID":")" + *account.ID + R"(","Password":""})");
  EXPECT_EQ(Login("player@example.org", "", kNewPasswordHash).body, "\"account_or_password_wrong\"");
  EXPECT_EQ(Login("someone@example.org", "", kPasswordHash).body, "\"account_or_password_wrong\"");

  // An account that already has an address cannot take a second one, and an unknown id below gets
  // the same word.
  EXPECT_EQ(Register("other@example.org", *account.ID, kPasswordHash).body, "\"no_order_to_register_email\"");
  EXPECT_EQ(Register("player@example.org", *NewAccount().ID, kPasswordHash).body, "\"email_already_exist\"");
  EXPECT_EQ(Register("x@example.org", "no-such-account", kPasswordHash).body,
            "\"no_order_to_register_email\"");
  EXPECT_EQ(Register("not-an-address", *NewAccount().ID, kPasswordHash).body, "\"bad_request\"");
}

TEST_F(Accounts, EveryAccountRequestChecksTheAccessKey) {
  const std::string wrong = "softrainonthemossyknolls";
  // The other fields are empty or made up, yet the answer is about the key, which shows that the
  // key is tested before them.
  EXPECT_EQ(Post("users/register", AccountRequest{"", "", wrong, ""}).body, "\"key_wrong\"");
  EXPECT_EQ(Post("users/login", AccountRequest{"", "x", std::nullopt, "y"}).body, "\"key_wrong\"");
  EXPECT_EQ(Post("users/forget_pwd", ForgetPwdRequest{"a@example.org", wrong}).body, "\"key_wrong\"");
  EXPECT_EQ(Post("users/change_pwd", ChangePwdRequest{"", "a@example.org", wrong, "n", "o"}).body,
            "\"key_wrong\"");
}

TEST_F(Accounts, APasswordIsChangedWithTheOldOne) {
  const std::string id = BoundAccount("a@example.org");
  EXPECT_EQ(Change("", "a@example.org", kNewPasswordHash, kNewPasswordHash).body, "\"password_wrong\"");
  EXPECT_EQ(Change("", "a@example.org", kNewPasswordHash, kPasswordHash).body, "{}");
  EXPECT_EQ(Login("a@example.org", "", kNewPasswordHash).body, R"({"ID":")" + id + R"(","Password":""})");
  // An address without an account gets the same answer as a wrong old password.
  EXPECT_EQ(Change("", "b@example.org", kNewPasswordHash, kPasswordHash).body, "\"password_wrong\"");
}

TEST_F(Accounts, AResetCodeWorksOnceForItsAddress) {
  BoundAccount("a@example.org");
  EXPECT_EQ(Forget("nobody@example.org").body, "\"email_not_exist\"");
  EXPECT_EQ(Forget("a@example.org").body, "{}");
  const std::string code = LastCode("a@example.org");
  ASSERT_EQ(code.size(), 6u);
  // A try with another address fails but does not use the code up, as the next line shows.
  EXPECT_EQ(Change(code, "b@example.org", kNewPasswordHash, "").body, "\"code_wrong\"");
  EXPECT_EQ(Change(code, "a@example.org", kNewPasswordHash, "").body, "{}");
  EXPECT_EQ(Login("a@example.org", "", kNewPasswordHash).status, 200);
  // A refused login also starts its body with a quote, so the opening brace is what proves
  // success.
  EXPECT_EQ(Login("a@example.org", "", kNewPasswordHash).body.front(), '{');
  EXPECT_EQ(Change(code, "a@example.org", kPasswordHash, "").body, "\"code_wrong\"");  // used up
}

TEST_F(Accounts, AResetCodeExpiresAfterThirtyMinutes) {
  BoundAccount("a@example.org");
  Forget("a@example.org");
  const std::string code = LastCode("a@example.org");
  // Moves the server's test clock one minute past the limit without any real waiting.
  clock_.Advance(minutes{31});
  EXPECT_EQ(Change(code, "a@example.org", kNewPasswordHash, "").body, "\"code_wrong\"");
}

TEST_F(Accounts, AResetCodeBearsFiveWrongGuesses) {
  BoundAccount("a@example.org");
  Forget("a@example.org");
  const std::string code = LastCode("a@example.org");
  // Picks a guess that is sure to be wrong, even when the real code is 000000.
  const std::string wrong = code == "000000" ? "000001" : "000000";
  for (int guess = 0; guess < 5; ++guess)
    EXPECT_EQ(Change(wrong, "a@example.org", kNewPasswordHash, "").body, "\"code_wrong\"");
  // The right code is refused as well, because the five wrong guesses have spent it.
  EXPECT_EQ(Change(code, "a@example.org", kNewPasswordHash, "").body, "\"code_wrong\"");
  // No new code within a minute of the last; then a fresh one works.
  Forget("a@example.org");
  EXPECT_EQ(LastCode("a@example.org"), code);
  // Long enough for a new code to be sent, yet far short of the thirty minutes after which the
  // first would expire by age.
  clock_.Advance(minutes{2});
  Forget("a@example.org");
  const std::string fresh = LastCode("a@example.org");
  EXPECT_EQ(Change(fresh, "a@example.org", kNewPasswordHash, "").body, "{}");
}

// Sends each request with the id and code of the account it is given and returns just the body, so
// a test can mix credentials freely.
class Cloud : public ServerTest {
 protected:
  std::string Upload(const std::string& name, const std::string& data, const AccountReply& account) {
    return Post("cloud/upload", Cloud_Upload{data, name, account.ID, account.Password}).body;
  }
  std::string Download(const std::string& name, const AccountReply& account) {
    return Post("cloud/download", Cloud_Download{name, account.ID, account.Password}).body;
  }
};

TEST_F(Cloud, TheFourFilesOfASaveGoUpAndComeBack) {
  const AccountReply account = NewAccount();
  const std::string info = R"({"SaveFileId":"ABC","Date":"2026-3-21","Local":"d","TreeAmount":3})";
  // Each file holds its own encoded name, so contents swapped between files would show up on
  // download.
  for (const char* name : {"Save1.hlf", "Save2.hlf", "diary.csv"})
    EXPECT_EQ(Upload(name, EncodeBase64(name), account), "{}");
  // Unlike the other three, info is sent as plain JSON and must come back character for character.
  EXPECT_EQ(Upload("info", info, account), "{}");
  for (const char* name : {"Save1.hlf", "Save2.hlf", "diary.csv"})
    EXPECT_EQ(ReadRecord<Cloud_Read>(Download(name, account))->Data, EncodeBase64(name));
  EXPECT_EQ(ReadRecord<Cloud_Read>(Download("info", account))->Data, info);
}

TEST_F(Cloud, AFileNeverUploadedIsEmptyNotAnError) {
  EXPECT_EQ(Download("info", NewAccount()), R"({"Data":""})");
}

TEST_F(Cloud, OnlyTheAccountItselfReadsAndWritesItsFiles) {
  const AccountReply owner = NewAccount();
  const AccountReply other = NewAccount();
  // Pairs a real id with the valid code of a different account, so each half is genuine but they
  // do not belong together.
  const AccountReply impostor{owner.ID, other.Password};
  Upload("Save1.hlf", "YQ==", owner);
  EXPECT_EQ(Download("Save1.hlf", impostor), "\"account_or_password_wrong\"");
  EXPECT_EQ(Upload("Save1.hlf", "Yg==", impostor), "\"account_or_password_wrong\"");
  // The same file name under another account is a separate, still empty file.
  EXPECT_EQ(Download("Save1.hlf", other), R"({"Data":""})");
  // The owner's first upload is still there, so the refused one wrote nothing.
  EXPECT_EQ(Download("Save1.hlf", owner), R"({"Data":"YQ=="})");
}

TEST_F(Cloud, OtherFileNamesAndBrokenBase64AreRefused) {
  const AccountReply account = NewAccount();
  // Covers a name outside the four, two that try to step through folders, and an empty one.
  for (const char* name : {"letter.csv", "../knoll.db", "Save1.hlf/..", ""})
    EXPECT_EQ(Upload(name, "YQ==", account), "\"file_name_unknown\"") << name;
  EXPECT_EQ(Download("temp.hlf", account), "\"file_name_unknown\"");
  // One padding sign is missing: three characters cannot form a Base64 group of four. The download
  // below shows that nothing was stored.
  EXPECT_EQ(Upload("Save1.hlf", "YQ=", account), "\"data_not_base64\"");
  EXPECT_EQ(Download("Save1.hlf", account), R"({"Data":""})");
}

/// Encrypts as the game does: PKCS#1 v1.5 with the modulus and exponent of the server's XML key.
std::string EncryptForServer(const std::string& publicXml, const std::string& text) {
  std::smatch modulus, exponent;
  EXPECT_TRUE(std::regex_search(publicXml, modulus, std::regex("<Modulus>([^<]+)</Modulus>")));
  EXPECT_TRUE(std::regex_search(publicXml, exponent, std::regex("<Exponent>([^<]+)</Exponent>")));
  // The decoded bytes are big-endian, the order BN_bin2bn expects. A failed decode becomes an
  // empty string rather than a crash.
  const std::string n = DecodeBase64(modulus[1].str()).value_or("");
  const std::string e = DecodeBase64(exponent[1].str()).value_or("");
  BIGNUM* bn =
      BN_bin2bn(reinterpret_cast<const unsigned char*>(n.data()), static_cast<int>(n.size()), nullptr);
  BIGNUM* be =
      BN_bin2bn(reinterpret_cast<const unsigned char*>(e.data()), static_cast<int>(e.size()), nullptr);
  OSSL_PARAM_BLD* build = OSSL_PARAM_BLD_new();
  OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_N, bn);
  OSSL_PARAM_BLD_push_BN(build, OSSL_PKEY_PARAM_RSA_E, be);
  // The numbers must live until this call, because the builder refers to them until the parameters
  // are made.
  OSSL_PARAM* params = OSSL_PARAM_BLD_to_param(build);
  EVP_PKEY_CTX* fromData = EVP_PKEY_CTX_new_from_name(nullptr, "RSA", nullptr);
  EVP_PKEY* key = nullptr;
  EVP_PKEY_fromdata_init(fromData);
  EVP_PKEY_fromdata(fromData, &key, EVP_PKEY_PUBLIC_KEY, params);
  EVP_PKEY_CTX* context = EVP_PKEY_CTX_new(key, nullptr);
  EVP_PKEY_encrypt_init(context);
  EVP_PKEY_CTX_set_rsa_padding(context, RSA_PKCS1_PADDING);
  std::size_t length = 0;
  const auto* in = reinterpret_cast<const unsigned char*>(text.data());
  // With no output buffer this call just reports the largest size needed; the second call encrypts
  // and sets the true length, to which the string is then cut.
  EVP_PKEY_encrypt(context, nullptr, &length, in, text.size());
  std::string out(length, '\0');
  EVP_PKEY_encrypt(context, reinterpret_cast<unsigned char*>(out.data()), &length, in, text.size());
  out.resize(length);
  EVP_PKEY_CTX_free(context);
  EVP_PKEY_free(key);
  EVP_PKEY_CTX_free(fromData);
  OSSL_PARAM_free(params);
  OSSL_PARAM_BLD_free(build);
  BN_free(bn);
  BN_free(be);
  return EncodeBase64(out);
}

using IdentityCheck = ServerTest;

TEST_F(IdentityCheck, DecryptsTheNumberAndTestsItsForm) {
  const std::string key = server_->IdentityPublicKey();
  ASSERT_FALSE(key.empty());
  // The weighted digits of the first number add up to 167, which leaves 2 when divided by 11 and
  // calls for X. Those of the February number add up to 155, leaving 1, which calls for its final
  // 0. Its check character is therefore right, and the impossible date alone must fail it.
  const struct {
    const char* name;
    const char* number;
    int status;
  } cases[] = {
      {"李华", "11010519491231002X", 1},  // a well-formed number, check character X
      {"李华", "11010519491231002x", 1},  // in lower case
      {"李华", "110105194912310021", 2},  // a wrong check character
      {"李华", "110105194902300020", 2},  // 30 February
      {"李华", "11010519491231002X1", 2}, {"  ", "11010519491231002X", 2},  // no name
  };
  for (const auto& c : cases) {
    const auto reply = ReadRecord<IdentityCheckReply>(
        Post("identify/check", IdentityCheckRequest{RandomHex(16), EncryptForServer(key, c.number), c.name})
            .body);
    ASSERT_TRUE(reply) << c.number;
    // A number that fails the test is still a successful check: the error code stays 0 and the
    // verdict is in the status.
    EXPECT_EQ(reply->errcode, 0);
    EXPECT_EQ(reply->data.result.status, c.status) << c.number;
  }
}

TEST_F(IdentityCheck, ANumberThatDoesNotDecryptGetsAnErrorWord) {
  // An empty card, well-formed Base64 that is no ciphertext for this key, and text that is not
  // Base64 must all end in the same word.
  for (const char* card : {"", "bm90IGVuY3J5cHRlZA==", "not base64"})
    EXPECT_EQ(Post("identify/check", IdentityCheckRequest{"ai", card, "李华"}).body, "\"id_card_unreadable\"")
        << card;
}

TEST_F(IdentityCheck, ADamagedKeyFileFailsTheCheckAloneWithAServerError) {
  // The temporary stream closes at the end of this statement, so the damaged file is complete
  // before the server restarts and reads it.
  std::ofstream(folder_.Path() / "data" / "identity-key.pem") << "not a key";
  Restart();
  EXPECT_EQ(server_->IdentityPublicKey(), "");
  EXPECT_FALSE(server_->IdentityError().empty());
  // The card that elsewhere counts as unreadable gives a server error here, because there is no
  // key to try it with.
  EXPECT_EQ(Post("identify/check", IdentityCheckRequest{"ai", "bm90IGVuY3J5cHRlZA==", "李华"}).body,
            "\"server_error\"");
  EXPECT_TRUE(NewAccount().ID) << "the rest of the server answers";
}

TEST_F(IdentityCheck, TheKeyIsMadeOnceAndKeptPrivate) {
  const std::string key = server_->IdentityPublicKey();
  Restart();
  // An equal key after the restart shows that it was loaded from its file and not made anew.
  EXPECT_EQ(server_->IdentityPublicKey(), key);
  const auto permissions =
      std::filesystem::status(folder_.Path() / "data" / "identity-key.pem").permissions();
  // The mask covers read, write and execute for the group and for others; the owner's own rights
  // are left out of the test.
  EXPECT_EQ(permissions & (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
            std::filesystem::perms::none);
}

}  // namespace
}  // namespace knoll::backend
