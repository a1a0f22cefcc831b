/*
 * Creates accounts, logs them in and changes their secrets, with the store holding the records and
 * the mailer carrying reset codes. The four request methods compare the shared key before anything
 * else, then answer with a Reply or an error word. An account starts with a random id and code;
 * binding an e-mail puts the password's hash in the place of the code's. A reset runs over two
 * requests: ForgetPassword mails a code and stores its digest, and ChangePassword checks the
 * digest, drops it and sets the new secret.
 */
#include "backend/Accounts.h"

#include <algorithm>

#include <sodium.h>

#include "backend/Secrets.h"

namespace knoll::backend {
namespace {

constexpr std::size_t kIdBytes = 16;
constexpr std::size_t kCodeBytes = 16;
constexpr std::size_t kMaxEmailLength = 254;
constexpr std::size_t kMaxPasswordLength = 256;
constexpr unsigned kResetCodeRange = 1000000;  // six digits
constexpr std::int64_t kResetCodeLifetime = 30 * 60;
// With a code issued at second 1000, a request at 1059 is answered 200 without a mail, and one at
// 1060 draws a new code.
constexpr std::int64_t kResetCodeSpacing = 60;  // seconds before another code goes out
constexpr int kResetCodeGuesses = 5;

// True also means the password is present, so callers dereference it after this test. The limit
// counts bytes: 256 pass, 257 do not.
bool Usable(const std::optional<std::string>& password) {
  return password && !password->empty() && password->size() <= kMaxPasswordLength;
}

const std::string& Text(const std::optional<std::string>& value) {
  static const std::string empty;
  return value ? *value : empty;
}

// Pads with zeros: 42 becomes "000042". The number must stay below 1000000, as a seventh digit
// would make the unsigned 6 - size wrap round.
std::string SixDigits(unsigned number) {
  std::string digits = std::to_string(number);
  return std::string(6 - digits.size(), '0') + digits;
}

}  // namespace

std::optional<std::string> NormalEmail(const std::optional<std::string>& email) {
  if (!email) return std::nullopt;
  const auto first = email->find_first_not_of(' ');
  const auto last = email->find_last_not_of(' ');
  if (first == std::string::npos) return std::nullopt;
  std::string address = email->substr(first, last - first + 1);
  if (address.size() > kMaxEmailLength || address.find('@') == std::string::npos) return std::nullopt;
  // Without the cast, the bytes of UTF-8 letters would be negative where char is signed and would
  // count as control characters.
  if (std::any_of(address.begin(), address.end(),
                  [](char c) { return static_cast<unsigned char>(c) <= ' '; }))
    return std::nullopt;
  std::transform(address.begin(), address.end(), address.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
  return address;
}

Accounts::Accounts(Store& store, Mailer& mailer, std::string accessKey, std::function<TimePoint()> now)
    : store_(store), mailer_(mailer), accessKey_(std::move(accessKey)), now_(std::move(now)) {}

std::int64_t Accounts::NowSeconds() const {
  return std::chrono::duration_cast<std::chrono::seconds>(now_().time_since_epoch()).count();
}

bool Accounts::KeyMatches(const std::optional<std::string>& key) const {
  return key && key->size() == accessKey_.size() &&
         sodium_memcmp(key->data(), accessKey_.data(), accessKey_.size()) == 0;
}

std::optional<Account> Accounts::Check(const std::optional<std::string>& id,
                                       const std::optional<std::string>& code) {
  if (!id || id->empty() || !Usable(code)) return std::nullopt;
  auto account = store_.AccountById(*id);
  if (!account || !VerifySecret(account->secretHash, *code)) return std::nullopt;
  return account;
}

Reply Accounts::Register(const AccountRequest& request) {
  if (!KeyMatches(request.Key)) return ErrorWord(words::kKeyWrong);
  // All three fields empty or absent ask for a new anonymous account; anything else is taken as
  // binding an e-mail to an existing id.
  if (Text(request.Email).empty() && Text(request.ID).empty() && Text(request.Password).empty())
    return MakeAnonymous();
  const auto email = NormalEmail(request.Email);
  if (!email || !Usable(request.Password)) return ErrorWord(words::kBadRequest);
  return BindEmail(Text(request.ID), *email, *request.Password);
}

Reply Accounts::MakeAnonymous() {
  const std::string code = RandomHex(kCodeBytes);
  const Account account{RandomHex(kIdBytes), "", HashSecret(code)};
  if (!store_.AddAccount(account)) return ErrorWord(words::kServerError);
  return Answer(AccountReply{account.id, code});
}

Reply Accounts::BindEmail(const std::string& id, const std::string& email, const std::string& password) {
  const auto account = id.empty() ? std::nullopt : store_.AccountById(id);
  if (!account || !account->email.empty()) return ErrorWord(words::kNoOrderToRegisterEmail);
  if (store_.AccountByEmail(email)) return ErrorWord(words::kEmailAlreadyExist);
  // Another request can take the address between the lookup above and this write, so a refusal
  // here gets the same word.
  if (!store_.BindEmail(id, email, HashSecret(password))) return ErrorWord(words::kEmailAlreadyExist);
  return Answer(AccountReply{"", ""});
}

Reply Accounts::Login(const AccountRequest& request) {
  if (!KeyMatches(request.Key)) return ErrorWord(words::kKeyWrong);
  if (!Text(request.Email).empty()) {
    const auto email = NormalEmail(request.Email);
    const auto account = email ? store_.AccountByEmail(*email) : std::nullopt;
    if (!account || !Usable(request.Password) || !VerifySecret(account->secretHash, *request.Password))
      return ErrorWord(words::kLoginWrong);
    return Answer(AccountReply{account->id, ""});
  }
  // A login by id answers an empty id: the game keeps the id and code it sent.
  if (!Check(request.ID, request.Password)) return ErrorWord(words::kLoginWrong);
  return Answer(AccountReply{"", ""});
}

Reply Accounts::ForgetPassword(const ForgetPwdRequest& request) {
  if (!KeyMatches(request.Key)) return ErrorWord(words::kKeyWrong);
  const auto email = NormalEmail(request.Email);
  if (!email || !store_.AccountByEmail(*email)) return ErrorWord(words::kEmailNotExist);
  const std::int64_t now = NowSeconds();
  const auto waiting = store_.ResetCodeOf(*email);
  // A code just sent is not followed by another, so codes cannot be drawn until one is guessed.
  if (waiting && now - waiting->issued < kResetCodeSpacing) return {200, "{}"};
  const std::string code = SixDigits(RandomBelow(kResetCodeRange));
  // Sent before it is stored: when the mail fails, no new code is recorded and the 60-second wait
  // does not start, so the player can ask again at once.
  if (!mailer_.SendResetCode(*email, code, DayText(GameDay(now_())) + " " + TimeText(GameWallTime(now_()))))
    return ErrorWord(words::kMailFailed);
  store_.PutResetCode(*email, {Digest(code), now + kResetCodeLifetime, now, 0});
  return {200, "{}"};
}

Reply Accounts::ChangePassword(const ChangePwdRequest& request) {
  if (!KeyMatches(request.Key)) return ErrorWord(words::kKeyWrong);
  const auto email = NormalEmail(request.Email);
  const auto account = email ? store_.AccountByEmail(*email) : std::nullopt;
  // Tested before the code, so an unusable new password costs neither a guess nor the code itself.
  if (!Usable(request.NewPassword)) return ErrorWord(words::kBadRequest);
  if (Text(request.Code).empty()) {
    if (!account || !Usable(request.OldPassword) || !VerifySecret(account->secretHash, *request.OldPassword))
      return ErrorWord(words::kPasswordWrong);
  } else {
    const auto code = account ? store_.ResetCodeOf(*email) : std::nullopt;
    // After five counted wrong guesses even the right code is refused. A code still works in the
    // very second it expires.
    if (!code || code->expires < NowSeconds() || code->guesses >= kResetCodeGuesses)
      return ErrorWord(words::kCodeWrong);
    if (sodium_memcmp(code->codeHash.data(), Digest(*request.Code).data(), code->codeHash.size()) != 0) {
      store_.CountGuess(*email);
      return ErrorWord(words::kCodeWrong);
    }
    // Dropped before the new secret is set, so a later request cannot use the same code again.
    store_.DropResetCode(*email);
  }
  // Both branches above return when there is no account, so the dereference holds.
  store_.SetSecret(account->id, HashSecret(*request.NewPassword));
  return {200, "{}"};
}

}  // namespace knoll::backend
