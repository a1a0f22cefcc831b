/*
 * Runs the account requests: binding an e-mail, making an anonymous account, logging in and
 * changing a password. Each public method starts a routine that posts through SendTry up to three
 * times and then acts on the state of that try. An error reply is final, while a failed post or a
 * timeout leads to another try after a pause. All the routines hold regCoro while they run, which
 * is how registering and logging in keep out of each other's way. Results go to PlayerAccount, and
 * the player sees them through the account panel and passing tips.
 */
#include <fmt/format.h>

#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/Json.h"
#include "platform/store/SaveStore.h"
#include "server/CloudController.h"
#include "server/DiaryDraft.h"
#include "server/GetDataFromServer.h"
#include "server/PlayerAccount.h"
#include "server/ServerReply.h"
#include "server/UserInfoMaster.h"
#include "shell/EntreScene.h"
#include "shell/Held.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr int kAccountTries = 3;
constexpr const char* kBoundHere = "hhbr";
constexpr const char* kEmailAlreadyExist = "email_already_exist";
constexpr const char* kNoOrderToRegister = "no_order_to_register_email";
constexpr const char* kEmailNotExist = "email_not_exist";

/// The reply of one try, kept apart from the routine so that a late reply lands here and nowhere else.
struct Try {
  GetDataFromServer::State state = GetDataFromServer::State::wait;
  // Only a start value: the routines judge a try by its state and read the text after an error or
  // done.
  std::string text = "wait";
};

// Null when no panel is registered. The routines ask again at each use, because the panel may have
// gone while they were waiting.
UserInfoMaster* Panel() {
  return UserInfoStatics().instance.get();
}

void PanelTip(std::string_view key) {
  if (UserInfoMaster* panel = Panel()) panel->ChangeTip(key);
}

void PanelCheckState() {
  if (UserInfoMaster* panel = Panel()) panel->CheckState();
}

/// A text field of a reply document, or nothing when the reply does not read or lacks it.
std::optional<std::string> Field(const platform::Json& reply, const char* key) {
  // The test for the key must come before the index: on a const Json, operator[] with an absent
  // key is undefined.
  if (!reply.is_object() || !reply.contains(key) || !reply[key].is_string()) return std::nullopt;
  return reply[key].get<std::string>();
}

// Exceptions are switched off, so bad text gives a discarded value. That is no object, and Field
// then returns nothing for it.
platform::Json ReadReply(const std::string& text) {
  return platform::Json::parse(text, nullptr, false);
}

std::string AccountBody(const std::string& email, const std::string& id, const std::string& password) {
  return WriteRecord(AccountRequest{email, id, Platform().settings.accessKey, password});
}

}  // namespace

/// One POST of an account request, polled within the budget; the try's holder keeps what came back.
static Routine SendTry(GetDataFromServer& client, std::string path, std::string body,
                       std::shared_ptr<Try> got) {
  client.StartRoutine(client.HttpPost(
      ServerUrl(path), std::move(body), [got](GetDataFromServer::State state) { got->state = state; },
      [got](const std::string& text) { got->text = text; }));
  // Any state but wait ends the polling, failure included. If the caller still finds wait
  // afterwards, the budget ran out.
  const std::function<bool()> waiting = [got] { return got->state == GetDataFromServer::State::wait; };
  co_await FramesWhile(waiting, GetDataFromServer::normalWaitFrame);
}

// True means only that the request was started; its outcome shows later in the panel and in
// PlayerAccount.
bool GetDataFromServer::Register(const std::string& email, const std::string& hpwd) {
  if (regCoro) return false;
  // The key is written after a successful registration, so finding it means an e-mail was already
  // bound from this store. The diary is saved before the hill's id changes.
  if (Platform().store->KeyExists(kBoundHere)) {
    // The hill takes a new id, and the temp document of the old one is wiped at the next start.
    SaveDiary_ForMoveHill();
    if (EntreScene* entre = EntreStatics().instance.get()) entre->ChangeSeedid();
  }
  StartRoutine(RegisterCoro(email, hpwd));
  return true;
}

Routine GetDataFromServer::RegisterCoro(std::string email, std::string hpwd) {
  FlagHold running(*this, regCoro);
  const std::string body = AccountBody(email, PlayerAccount::Id(), hpwd);
  for (int tries = 0; tries < kAccountTries; ++tries) {
    auto got = std::make_shared<Try>();
    co_await SendTry(*this, "users/register", body, got);
    // A failed post is worth another try, so the player sees the busy tip and the loop goes on.
    // The stored e-mail is emptied here and on an error, so it is kept only for a confirmed
    // binding.
    if (got->state == State::fail) {
      PlayerAccount::Set(PlayerAccount::playerEmail, "");
      PanelTip("c-server-busy");
      co_await GameSeconds(2);
      continue;
    }
    if (got->state == State::error) {
      PlayerAccount::Set(PlayerAccount::playerEmail, "");
      PanelTip("c-tip-register-invalide");
      if (CompareErrorInfo(got->text, kEmailAlreadyExist)) {
        Tip_Disposable::ShowMenucsv("c-tip-register-invalide");
      } else if (CompareErrorInfo(got->text, kNoOrderToRegister)) {
        Tip_Disposable::ShowMenucsv("c-tip-invalideId");
        // Replaces the general tip that was put on the panel a few lines above.
        PanelTip("c-tip-invalideId");
      } else {
        Tip_Disposable::Show(got->text);
      }
      if (UserInfoMaster* panel = Panel()) panel->FreshUserId();
      co_return;
    }
    if (got->state == State::done) {
      const platform::Json reply = ReadReply(got->text);
      // Success is a reply in which both fields are present and empty. A missing field gives an
      // empty optional, which does not equal an empty string, so a document without ID is not
      // taken for success.
      if (Field(reply, "ID") == std::string() && Field(reply, "Password") == std::string()) {
        PlayerAccount::Set(PlayerAccount::playerEmail, email);
        PlayerAccount::Set(PlayerAccount::playerHCode, hpwd);
        PanelTip("c-tip-reg-ok");
        Tip_Disposable::ShowMenucsv("c-tip-reg-ok");
        // The account values are stored before the upload starts, and the bound mark is written
        // last.
        CloudController::UploadFiles(true, false);
        PanelCheckState();
        Platform().store->Save(kBoundHere, true);
        co_return;
      }
      co_await GameSeconds(2);
      co_return;
    }
    co_await GameSeconds(2);
  }
}

void GetDataFromServer::BuyerAutoRegister() {
  if (regCoro) return;
  StartRoutine(BuyerAutoRegisterCoro());
}

Routine GetDataFromServer::BuyerAutoRegisterCoro() {
  FlagHold running(*this, regCoro);
  // Three empty fields ask for an anonymous account; the server answers with the id and code it
  // has chosen.
  const std::string body = AccountBody("", "", "");
  for (int tries = 0; tries < kAccountTries; ++tries) {
    auto got = std::make_shared<Try>();
    co_await SendTry(*this, "users/register", body, got);
    if (got->state == State::error) co_return;
    if (got->state == State::done) {
      const platform::Json reply = ReadReply(got->text);
      const auto id = Field(reply, "ID");
      const auto code = Field(reply, "Password");
      // Both values must be there and filled before either is stored, so the account never gets a
      // new id with an old code.
      if (id && code && !id->empty() && !code->empty()) {
        PlayerAccount::Set(PlayerAccount::playerCloudId, *id);
        PlayerAccount::Set(PlayerAccount::playerHCode, *code);
      }
      co_return;
    }
    co_await GameSeconds(1);
  }
}

void GetDataFromServer::Login(const std::string& email, const std::string& id, const std::string& hpassword,
                              bool login_check) {
  if (regCoro) return;
  StartRoutine(LogInCoro(email, id, hpassword, login_check));
}

// Serves two purposes. With login_check it tests the stored account, and success only sets
// storedAccountValid; without it, success stores the account that was sent or returned.
Routine GetDataFromServer::LogInCoro(std::string email, std::string id, std::string hpassword,
                                     bool login_check) {
  FlagHold running(*this, regCoro);
  GetDataFromServerState& published = ServerStatics();
  const std::string body = AccountBody(email, id, hpassword);
  for (int tries = 0; tries < kAccountTries; ++tries) {
    auto got = std::make_shared<Try>();
    co_await SendTry(*this, "users/login", body, got);
    if (got->state == State::error) {
      // Only an error reply wipes the stored account. A timeout or a failed post goes to the retry
      // below, so being offline does not log the player out. An open panel does the clearing
      // itself.
      if (login_check) {
        if (UserInfoMaster* panel = Panel()) {
          panel->ClearAccount();
        } else {
          PlayerAccount::Forget();
        }
        platform::Log("无效账户");
      } else {
        PanelTip("c-tip-wrong");
      }
      co_return;
    }
    if (got->state != State::done) {
      Tip_Disposable::ShowMenucsv("c-server-busy");
      co_await GameSeconds(2);
      continue;
    }
    const platform::Json reply = ReadReply(got->text);
    const auto replyId = Field(reply, "ID");
    if (!replyId) {
      // A reply without a text ID counts as neither success nor refusal: nothing is stored and the
      // panel just refreshes.
      PanelCheckState();
      co_return;
    }
    if (login_check) {
      published.storedAccountValid = true;
      co_return;
    }
    // A filled ID in the reply belongs to a login by e-mail. An empty one confirms the id that the
    // caller sent, and then the stored e-mail stays untouched.
    if (!replyId->empty()) {
      PlayerAccount::Set(PlayerAccount::playerCloudId, *replyId);
      PlayerAccount::Set(PlayerAccount::playerEmail, email);
      PlayerAccount::Set(PlayerAccount::playerHCode, hpassword);
      PanelTip("c-tip-login-ok");
      if (published.defautDownloadSavefile) CloudController::DownloadFiles(false);
      // Set back at once, so a caller that cleared it skips the download for one login only.
      published.defautDownloadSavefile = true;
    } else if (!id.empty()) {
      PlayerAccount::Set(PlayerAccount::playerCloudId, id);
      PlayerAccount::Set(PlayerAccount::playerHCode, hpassword);
      PanelTip("c-tip-login-ok");
    }
    PanelCheckState();
    co_return;
  }
}

void GetDataFromServer::ChangePwd(std::string js, bool sendEmailCode, std::string newPwdHash) {
  StartRoutine(ChangePwdCoro(std::move(js), sendEmailCode, std::move(newPwdHash)));
}

Routine GetDataFromServer::ChangePwdCoro(std::string js, bool sendEmailCode, std::string newPwdHash) {
  // Holding the flag here makes Register, BuyerAutoRegister and Login refuse until the password
  // request ends.
  FlagHold running(*this, regCoro);
  const std::string path = sendEmailCode ? "users/forget_pwd" : "users/change_pwd";
  for (int tries = 0; tries < kAccountTries; ++tries) {
    auto got = std::make_shared<Try>();
    // The body is passed as a copy because later tries send it again and the success branch reads
    // its Email.
    co_await SendTry(*this, path, js, got);
    if (got->state == State::error) {
      // For change_pwd every error is shown as a wrong old password; only the e-mail code request
      // looks at the error word.
      if (!sendEmailCode) {
        Tip_Disposable::ShowMenucsv("c-tip-oldpwdwrong");
        PanelTip("c-tip-oldpwdwrong");
      } else if (CompareErrorInfo(got->text, kEmailNotExist)) {
        Tip_Disposable::ShowMenucsv("c-tip-emailnoexist");
        PanelTip("c-tip-emailnoexist");
      } else {
        Tip_Disposable::Show(
            fmt::format("服务器连接失败，请在客服群（{}）联系客服。\nServer connection failed, please "
                        "contact customer service",
                        Platform().settings.customerServiceGroup));
      }
      co_return;
    }
    if (got->state == State::done) {
      if (sendEmailCode) {
        Tip_Disposable::ShowMenucsv("c-tip-wait-captcha");
        if (UserInfoMaster* panel = Panel()) panel->ChangeMode(UserInfoMaster::Mode::check_captcha);
      } else {
        // A reset for another address than the stored account's leaves the stored code as it is.
        const auto sent = ReadRecord<ChangePwdRequest>(js);
        if (sent && sent->Email && !sent->Email->empty() && *sent->Email == PlayerAccount::Email())
          PlayerAccount::Set(PlayerAccount::playerHCode, newPwdHash);
        Tip_Disposable::ShowMenucsv("c-tip-pswchanged");
        if (UserInfoMaster* panel = Panel()) panel->CloseBoard();
      }
      co_await GameSeconds(1);
      co_return;
    }
    co_await GameSeconds(1);
  }
}

}  // namespace knoll
