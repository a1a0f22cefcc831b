#pragma once

#include <string>
#include <string_view>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiButton;
class UiInputField;
class UiText;
class UserInfoMaster;

/// What the account panel publishes for the run.
struct UserInfoMasterState {
  Ref<UserInfoMaster> instance;
  /// Trees and flowers with more days left than this may be hidden.
  int treecachedays = 2;
  /// The "sync" scene puts back the files kept before the last sync, instead of the downloaded ones.
  bool restoreFiles = false;
};

UserInfoMasterState& UserInfoStatics();

/// The account panel of the settings: whether an e-mail account is bound and synced, a board of two fields
/// and a submit button for logging in, the forgotten password, the password change and the two-step
/// e-mail registration, and a field for support commands.
class UserInfoMaster : public Component {
 public:
  enum class Mode {
    login = 0,
    forget_pwd = 1,
    check_captcha = 2,
    change_pwd = 3,
    register1 = 4,
    register2 = 5
  };

  // Scene data.
  Ref<Object> log_in;
  Ref<Object> normalCloud;
  Ref<Object> board_wiindow;
  Ref<UiInputField> userName;
  Ref<UiInputField> pwd_captcha;
  Ref<UiButton> b_submit;
  Ref<UiText> tip;
  Ref<UiText> syncText;
  Ref<UiText> email;
  Ref<UiInputField> command_field;
  Ref<UiButton> b_command_submit;

  Mode mode = Mode::login;
  std::string email_temp;
  std::string hashpwd_temp;
  std::string input_email;
  bool checked_password = false;

  /// The address the registration board shows as an example, and refuses.
  static constexpr std::string_view kExampleEmail = "name@example.com";

  void Created() override;
  void Started() override;
  void Activated() override;
  void Destroyed() override;

  // Called by the account requests with their outcome.
  void ChangeTip(std::string_view menu_id);
  void CheckState();
  void FreshUserId();
  void ClearAccount();
  void ChangeMode(Mode new_mode);
  void CloseBoard();

  // Buttons.
  void Login();
  void RegisterEmail();
  void ForgetPwd();
  void ResetPwd();
  void Cancel();
  void Logout();
  void Submit();
  void StringCommand();

 private:
  bool Register(const std::string& mail, const std::string& pwd);
  void ForgetPassword(const std::string& mail);
  void ChangePassword(const std::string& code, const std::string& old_pwd, const std::string& new_pwd);
  void RunCommand(const std::string& text);
  void DemandPassword();
  void CheckPassword();
  void RestoreBac();
  void ShowEncryptID();
  void OpenBoard(Mode new_mode);
  /// Whichever handler the command button now calls: the command itself, or the password after KEY.
  bool awaitingPassword_ = false;
  Subscription submitClick_, commandClick_;
};

}  // namespace knoll
