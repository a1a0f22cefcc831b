/*
 * Wires the account, cloud-save and identity endpoints to the services behind them. The four user
 * routes hand the decoded request straight to Accounts. The cloud routes check the file name
 * first, then prove the id and password through Accounts::Check, and use the account id it returns
 * as the store key. The identity route waits for the RSA key and turns its verdict into a status
 * number. The handlers keep references into services, so services must outlive the server.
 */
#include <algorithm>
#include <array>

#include "backend/Routes.h"
#include "backend/Secrets.h"

namespace knoll::backend {
namespace {

/// The files of a cloud save; "info" is the sync record's JSON text, the others travel as Base64.
constexpr std::array<std::string_view, 4> kCloudFiles = {"Save1.hlf", "Save2.hlf", "diary.csv", "info"};
constexpr std::string_view kSyncInfo = "info";

// True guarantees that the name is present, which lets the cloud handlers dereference it
// afterwards. The match is exact, so "save1.hlf" is refused.
bool KnownCloudFile(const std::optional<std::string>& name) {
  return name && std::find(kCloudFiles.begin(), kCloudFiles.end(), *name) != kCloudFiles.end();
}

constexpr int kIdentityOk = 0;
constexpr int kIdentityPassed = 1;
constexpr int kIdentityMismatch = 2;

}  // namespace

void AddAccountRoutes(httplib::Server& server, Services& services) {
  Accounts& accounts = services.accounts;
  Post<AccountRequest>(server, "/v1/users/register",
                       [&accounts](const AccountRequest& request) { return accounts.Register(request); });
  Post<AccountRequest>(server, "/v1/users/login",
                       [&accounts](const AccountRequest& request) { return accounts.Login(request); });
  Post<ForgetPwdRequest>(server, "/v1/users/forget_pwd", [&accounts](const ForgetPwdRequest& request) {
    return accounts.ForgetPassword(request);
  });
  Post<ChangePwdRequest>(server, "/v1/users/change_pwd", [&accounts](const ChangePwdRequest& request) {
    return accounts.ChangePassword(request);
  });

  Post<Cloud_Upload>(server, "/v1/cloud/upload", [&services](const Cloud_Upload& request) {
    if (!KnownCloudFile(request.FileName)) return ErrorWord(words::kFileNameUnknown);
    if (!request.Data) return ErrorWord(words::kBadRequest);
    // The decoded bytes are thrown away: this tests the form alone, and the text is stored as it
    // came. It runs before the login, which costs a password hash.
    if (*request.FileName != kSyncInfo && !DecodeBase64(*request.Data)) return ErrorWord(words::kNotBase64);
    const auto account = services.accounts.Check(request.ID, request.Password);
    if (!account) return ErrorWord(words::kLoginWrong);
    services.store.PutCloudFile(account->id, *request.FileName, *request.Data);
    return Reply{200, "{}"};
  });

  // A file never uploaded is an empty text, not an error word: the game forgets its login on one.
  Post<Cloud_Download>(server, "/v1/cloud/download", [&services](const Cloud_Download& request) {
    if (!KnownCloudFile(request.FileName)) return ErrorWord(words::kFileNameUnknown);
    const auto account = services.accounts.Check(request.ID, request.Password);
    if (!account) return ErrorWord(words::kLoginWrong);
    return Answer(Cloud_Read{services.store.CloudFile(account->id, *request.FileName).value_or("")});
  });

  Post<IdentityCheckRequest>(server, "/v1/identify/check", [&services](const IdentityCheckRequest& request) {
    if (!request.Name || !request.IdCard) return ErrorWord(words::kBadRequest);
    const IdentityKey* key = services.identity.Get();
    if (!key) return ErrorWord(words::kServerError);
    const IdentityVerdict verdict = key->Check(*request.Name, *request.IdCard);
    if (verdict == IdentityVerdict::unreadable) return ErrorWord(words::kIdCardUnreadable);
    IdentityCheckReply reply;
    reply.errcode = kIdentityOk;
    // errcode stays 0 for a mismatch too; the status, 1 or 2, tells the two readable outcomes
    // apart.
    reply.data.result.status = verdict == IdentityVerdict::passed ? kIdentityPassed : kIdentityMismatch;
    return Answer(reply);
  });
}

}  // namespace knoll::backend
