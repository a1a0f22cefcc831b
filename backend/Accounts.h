#pragma once

#include <functional>
#include <optional>
#include <string>

#include "backend/Calendar.h"
#include "backend/Mailer.h"
#include "backend/Reply.h"
#include "backend/Store.h"

namespace knoll::backend {

/// Accounts: made anonymously with an unguessable id and code, then bound once to an e-mail, whose
/// password the game sends as a hash that becomes the account's code. The server keeps every code
/// only as an Argon2id hash. A forgotten password is reset by a code sent by mail, which expires
/// after 30 minutes, works once and bears five wrong guesses.
class Accounts {
 public:
  Accounts(Store& store, Mailer& mailer, std::string accessKey, std::function<TimePoint()> now);

  Reply Register(const AccountRequest& request);
  Reply Login(const AccountRequest& request);
  Reply ForgetPassword(const ForgetPwdRequest& request);
  Reply ChangePassword(const ChangePwdRequest& request);

  /// The account whose id and code these are.
  std::optional<Account> Check(const std::optional<std::string>& id, const std::optional<std::string>& code);

  /// The shared access key matches.
  bool KeyMatches(const std::optional<std::string>& key) const;

 private:
  Reply MakeAnonymous();
  Reply BindEmail(const std::string& id, const std::string& email, const std::string& password);
  std::int64_t NowSeconds() const;

  Store& store_;
  Mailer& mailer_;
  std::string accessKey_;
  std::function<TimePoint()> now_;
};

/// An e-mail address as kept: trimmed and in lower case; nothing when it has no '@', holds blanks or
/// control characters, or is longer than an address can be.
std::optional<std::string> NormalEmail(const std::optional<std::string>& email);

}  // namespace knoll::backend
