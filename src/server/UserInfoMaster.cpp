/*
 * Runs the account panel: the form for signing in, registering and changing a password, the cloud
 * section, and the field for support commands. The form is a state machine on `mode`: ChangeMode
 * prepares two shared input fields, and Submit reads them by the mode in force and calls the
 * server client. The command button leads to StringCommand, or to CheckPassword while a password
 * is awaited; a right password sets checked_password, which some commands require. CheckState
 * redraws the sections from the stored account.
 */
#include "server/UserInfoMaster.h"

#include <array>

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "platform/device/Log.h"
#include "platform/store/Csv.h"
#include "platform/store/FileSystem.h"
#include "platform/store/Json.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "platform/store/StoreError.h"
#include "server/CloudController.h"
#include "server/DiaryDraft.h"
#include "server/GetDataFromServer.h"
#include "server/HealthyGameControl.h"
#include "server/MD5.h"
#include "server/PlayerAccount.h"
#include "server/SupportCommand.h"
#include "server/wire/Records.h"
#include "shell/BasicMethod.h"
#include "shell/BlackModeState.h"
#include "shell/EntreScene.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/SaveFiles.h"
#include "shell/TempSave.h"
#include "shell/Tip_Disposable.h"
#include "shell/Utf16.h"

namespace knoll {
namespace {

using SupportCommand::Word;

constexpr std::array<std::string_view, 5> kTipEndings{"", "..", ";)", "...", "...."};
constexpr int kLeastPassword = 6;
constexpr std::size_t kStarNotesToClear = 20;
// A stored "worlddiary" of this value is left as it is by the WORLDDIARY command.
constexpr int kWorldDiaryOff = -9;
// As the number of DELETELETTER this asks for the removal of repeats and is not taken as a letter
// id.
constexpr int kRepeatLetters = 2;
constexpr double kDoorPlateDelay = 0.5;
constexpr const char* kRepairDone = "Please QUIT GAME to complete the fix";
constexpr const char* kLetterFile = "letter.csv";
constexpr std::size_t kMostNeighbours = 100;
constexpr int kMostCopiesOfNeighbour = 5;

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

// A field that is not set reads as empty, so callers need no test of their own.
std::string Text(const Ref<UiInputField>& field) {
  return field ? field->Value() : "";
}

/// Sets a field's kind and empties it; its child "Placeholder" shows the menu text, or nothing.
void SetField(const Ref<UiInputField>& field, UiInputField::Content content, std::string_view placeholder) {
  if (!field) return;
  field->content = content;
  // Emptied at each change of mode, so that a password or address typed for one step is not sent
  // in the next.
  field->SetValue("");
  if (field->placeholder)
    field->placeholder->SetText(placeholder.empty() ? "" : ReadMenuCsv::GetContent(placeholder));
}

/// Whether the letter file holds a row of this id.
bool HaveChapter(int id) {
  const std::string bytes = platform::ReadFileBytes(*Platform().files, Platform().dataDir / kLetterFile);
  // Ids are compared as text, so a cell "007" does not match 7.
  for (const platform::CsvRow& row : platform::ParseCsv(bytes))
    if (!row.empty() && row[0] == std::to_string(id)) return true;
  return false;
}

/// Keeps the first row of each letter id in the letter file, after copying the file to the backup folder.
void DeleteRepeatLetters() {
  platform::FileSystem& files = *Platform().files;
  const platform::Path path = Platform().dataDir / kLetterFile;
  const std::string bytes = platform::ReadFileBytes(files, path);
  if (bytes.empty()) return;
  std::vector<platform::CsvRow> kept;
  for (const platform::CsvRow& row : platform::ParseCsv(bytes)) {
    // Rows without any cell never count as repeats and are kept. Of rows with the ids 3, 5, 3 the
    // first two stay.
    const bool seen = std::any_of(kept.begin(), kept.end(), [&](const platform::CsvRow& k) {
      return !row.empty() && !k.empty() && k[0] == row[0];
    });
    if (!seen) kept.push_back(row);
  }
  const platform::Path backup = Platform().dataDir / SaveFiles::kBackupFolder;
  // The letter file is rewritten only after its copy is on disk; if the folder or the copy fails,
  // it stays untouched.
  if (files.MakeFolders(backup) || !platform::WriteFileBytes(files, bytes, backup / kLetterFile)) return;
  platform::WriteFileBytes(files, platform::CsvFile(kept), path);
}

/// Adds a hill to the front of the neighbour list, unless it is there five times already.
void AddNeighborId(const std::string& id) {
  platform::SaveStore& store = *Platform().store;
  std::string list;
  if (store.KeyExists("allneighborid", SaveFiles::kFriends))
    list = store.Load<std::string>("allneighborid", SaveFiles::kFriends);
  std::vector<std::string_view> entries;
  // The entries are views into `list`, which must stay unchanged until the new text is built. An
  // empty list is not split, so that no empty entry can follow the new id.
  if (!list.empty()) entries = BasicMethod::Split(list, ';');
  if (std::count(entries.begin(), entries.end(), id) >= kMostCopiesOfNeighbour) return;
  std::string updated = id;
  // At most 100 old entries follow the new one, so the list holds up to 101 and loses those at its
  // end.
  for (std::size_t i = 0; i < entries.size() && i < kMostNeighbours; ++i)
    updated += ";" + std::string(entries[i]);
  store.Save("allneighborid", updated, SaveFiles::kFriends);
}

}  // namespace

UserInfoMasterState& UserInfoStatics() {
  return Statics<UserInfoMasterState>();
}

void UserInfoMaster::Created() {
  // The first panel keeps the place while it lives; Destroyed clears it only when it is its own,
  // so a second panel's end does not unregister the first.
  if (!UserInfoStatics().instance) UserInfoStatics().instance = this;
}

void UserInfoMaster::Started() {
  if (b_submit) submitClick_ = b_submit->onClick.Subscribe([this] { Submit(); });
  if (b_command_submit)
    commandClick_ = b_command_submit->onClick.Subscribe([this] {
      // Decided at the click and not when subscribing, since the same button serves commands and
      // the password that KEY asks for.
      if (awaitingPassword_) {
        CheckPassword();
      } else {
        StringCommand();
      }
    });
  if (TempSave::GetString("downloading", "") == "ing") {
    // A cloud download was cut off while the account id was set aside.
    TempSave::SetString("downloading", "");
    ClearAccount();
  }
}

void UserInfoMaster::Activated() {
  CheckState();
}

void UserInfoMaster::Destroyed() {
  if (UserInfoStatics().instance.get() == this) UserInfoStatics().instance = nullptr;
}

void UserInfoMaster::CheckState() {
  // With a wrong clock neither section is offered, and the id text and the form are left as they
  // were.
  if (EntreScene::WrongTime()) {
    Show(log_in, false);
    Show(normalCloud, false);
    return;
  }
  // Starts from the signed-out look and closes the form; only an account stored with an e-mail
  // then swaps the sections. Every call therefore closes an open form, including those Upload
  // makes when it redraws the panel.
  Show(log_in, true);
  Show(normalCloud, false);
  Show(board_wiindow, false);
  if (PlayerAccount::StoredWithEmail()) {
    Show(log_in, false);
    Show(normalCloud, true);
    if (syncText)
      syncText->SetText(ReadMenuCsv::GetContent("tip-autosync") + "\n" +
                        Platform().prefs->GetString("uploadDate", "0"));
  }
  FreshUserId();
}

void UserInfoMaster::FreshUserId() {
  if (!email) return;
  const std::string id = PlayerAccount::Id();
  const std::string mail = PlayerAccount::Email();
  // Shows nothing without an id, the id while there is no e-mail, and otherwise the e-mail.
  email->SetText(id.empty() ? "" : mail.empty() ? id : mail);
}

void UserInfoMaster::ChangeTip(std::string_view menu_id) {
  if (!tip) return;
  // Relies on Integer leaving out its upper bound, since index 5 would lie past the five endings.
  const int ending = Platform().random->Integer(0, static_cast<int>(kTipEndings.size()));
  tip->SetText(ReadMenuCsv::GetContent(menu_id) + std::string(kTipEndings[ending]));
}

void UserInfoMaster::ChangeMode(Mode new_mode) {
  mode = new_mode;
  using Content = UiInputField::Content;
  switch (mode) {
    case Mode::forget_pwd:
      SetField(userName, Content::Email, "c-input-email");
      SetField(pwd_captcha, Content::Plain, "");
      ChangeTip("c-tip-get-captcha");
      break;
    case Mode::check_captcha:
      SetField(userName, Content::Plain, "c-input-captcha");
      SetField(pwd_captcha, Content::Password, "c-input-pwd-new");
      ChangeTip("c-tip-wait-captcha");
      break;
    case Mode::change_pwd:
      // Forgets the address of an earlier reset, so that ChangePassword uses the e-mail of the
      // stored account.
      input_email = "";
      SetField(userName, Content::Password, "c-input-pwd-old");
      SetField(pwd_captcha, Content::Password, "c-input-pwd-new");
      ChangeTip("c-tip-newpsw");
      break;
    case Mode::register1:
      SetField(userName, Content::Email, "c-input-email");
      SetField(pwd_captcha, Content::Password, "c-input-pwd");
      ChangeTip("c-tip-register1");
      break;
    case Mode::register2:
      // Both fields come up empty again, so the player has to retype what register1 remembered.
      SetField(userName, Content::Email, "c-reinput-email");
      SetField(pwd_captcha, Content::Password, "c-reinput-pwd");
      ChangeTip("c-tip-register2");
      break;
    case Mode::login:
    default:
      // Plain and not Email, because this field also takes an account id, which has no '@'.
      SetField(userName, Content::Plain, "c-input-email");
      SetField(pwd_captcha, Content::Password, "c-input-pwd");
      ChangeTip("c-tip-login");
      break;
  }
}

void UserInfoMaster::OpenBoard(Mode new_mode) {
  Show(board_wiindow, true);
  ChangeMode(new_mode);
}

void UserInfoMaster::Login() {
  OpenBoard(Mode::login);
}

void UserInfoMaster::RegisterEmail() {
  // Registering adds an e-mail to an account that exists already, so the form does not open
  // without an id.
  if (PlayerAccount::Id().empty()) {
    Tip_Disposable::ShowMenucsv("c-novalideid");
    return;
  }
  OpenBoard(Mode::register1);
}

void UserInfoMaster::ForgetPwd() {
  // Only the mode changes here; unlike Login and ResetPwd this does not open the form.
  ChangeMode(Mode::forget_pwd);
}

void UserInfoMaster::ResetPwd() {
  OpenBoard(Mode::change_pwd);
}

void UserInfoMaster::CloseBoard() {
  // The change of mode empties both fields before the form is hidden, so no typed password waits
  // there.
  ChangeMode(Mode::login);
  Show(board_wiindow, false);
}

void UserInfoMaster::Cancel() {
  // Registration is not interrupted from here; CloseBoard does leave it.
  if (mode == Mode::register1 || mode == Mode::register2) return;
  ChangeMode(Mode::login);
}

void UserInfoMaster::ClearAccount() {
  PlayerAccount::Forget();
  CheckState();
}

void UserInfoMaster::Logout() {
  // The account is not forgotten here: Upload does that when the upload finishes, and keeps the
  // account when its guard time runs out.
  CloudController::UploadFiles(false, true);
  ChangeMode(Mode::login);
  Show(log_in, true);
  Show(normalCloud, false);
}

void UserInfoMaster::Submit() {
  // Both values are copied before anything else, because ChangeMode empties the fields.
  const std::string first = Text(userName);
  const std::string second = Text(pwd_captcha);
  if (first.empty()) return;
  // Set before the switch, so that a branch that fails or changes mode can replace it with its own
  // tip.
  ChangeTip("c-tip-waiting");
  GetDataFromServer* client = ServerStatics().instance.get();
  switch (mode) {
    case Mode::login:
      if (!client) return;
      // The '@' tells an e-mail from an account id. With an e-mail the password goes out as its
      // MD5, the form in which CheckPassword compares it with the stored code.
      if (first.find('@') != std::string::npos) {
        client->Login(first, "", MD5::GetMD5Hash(second), false);
      } else {
        // An account id logs in with its key as typed: the key is the account code itself.
        client->Login("", first, second, false);
      }
      break;
    case Mode::forget_pwd:
      if (first.find('@') != std::string::npos) {
        // Kept because the next step uses the same field for the captcha, while ChangePassword
        // still needs the address.
        input_email = first;
        ForgetPassword(first);
      } else {
        ChangeTip("c-tip-wrong");
      }
      break;
    case Mode::check_captcha:
      // Here the first field holds the captcha and there is no old password; in change_pwd it
      // holds the old password and there is no captcha.
      ChangePassword(first, "", second);
      break;
    case Mode::change_pwd:
      ChangePassword("", first, second);
      break;
    // This step only checks and remembers; nothing is sent until register2 has received the same
    // entries again. Five accented letters count as 5 and are refused, though they take ten bytes.
    case Mode::register1:
      // A password's length is counted in characters, so that a short one of wide letters is no longer.
      if (first == kExampleEmail || first.find('@') == std::string::npos ||
          ToUtf16(second).size() < static_cast<std::size_t>(kLeastPassword)) {
        Tip_Disposable::ShowMenucsv("c-tip-wrong");
        ChangeMode(Mode::register1);
        return;
      }
      email_temp = first;
      // Only the hash of the password is remembered between the two steps, which is enough to
      // compare and to register.
      hashpwd_temp = MD5::GetMD5Hash(second);
      ChangeMode(Mode::register2);
      break;
    case Mode::register2:
      if (first == email_temp && MD5::GetMD5Hash(second) == hashpwd_temp) {
        ChangeTip(Register(email_temp, hashpwd_temp) ? "c-tip-waiting" : "c-tip-invalideId");
      } else {
        ChangeMode(Mode::register1);
        // Comes after ChangeMode, which sets a tip of its own and would hide this one.
        ChangeTip("c-tip-register-differ");
      }
      break;
  }
}

bool UserInfoMaster::Register(const std::string& mail, const std::string& pwd) {
  GetDataFromServer* client = ServerStatics().instance.get();
  // False means that nothing was sent, and Submit then shows the tip for an invalid id.
  if (PlayerAccount::Id().empty() || !client) return false;
  return client->Register(mail, pwd);
}

void UserInfoMaster::ForgetPassword(const std::string& mail) {
  if (GetDataFromServer* client = ServerStatics().instance.get())
    client->ChangePwd(WriteRecord(ForgetPwdRequest{mail, Platform().settings.accessKey}), true, "");
}

void UserInfoMaster::ChangePassword(const std::string& code, const std::string& old_pwd,
                                    const std::string& new_pwd) {
  GetDataFromServer* client = ServerStatics().instance.get();
  if (!client) return;
  const std::string newHash = MD5::GetMD5Hash(new_pwd);
  // The address remembered by forget_pwd wins; when it is empty the stored account's e-mail is
  // used.
  const ChangePwdRequest request{code, input_email.empty() ? PlayerAccount::Email() : input_email,
                                 Platform().settings.accessKey, newHash, MD5::GetMD5Hash(old_pwd)};
  client->ChangePwd(WriteRecord(request), false, newHash);
}

void UserInfoMaster::StringCommand() {
  const std::string text = Text(command_field);
  if (text.empty()) return;
  if (text[0] == '#') {
    RunCommand(text);
    return;
  }
  if (text[0] != '@') return;
  // A text of '@' alone gives an empty code; passing npos to substr as the start would throw.
  const std::string_view code = std::string_view(text).substr(
      text.find_first_not_of('@') == std::string::npos ? text.size() : text.find_first_not_of('@'));
  // A code that does not decode stays in the field. One that decodes but is no hill id adds
  // nothing, and the field is emptied.
  if (!SupportCommand::IsBase64(code)) return;
  if (const auto hill = SupportCommand::HillOfDoorPlate(code)) {
    AddNeighborId(*hill);
    Tip_Disposable::Show("新邻居已添加！\nNew Neighbor Added!");
  }
  // The field needs no test here: Text returned something, so it is set.
  command_field->SetValue("");
}

void UserInfoMaster::RunCommand(const std::string& text) {
  const Word word = SupportCommand::Match(text);
  const std::string_view name = SupportCommand::CommandWord(text);
  platform::SaveStore& store = *Platform().store;
  platform::PreferenceStore& prefs = *Platform().prefs;
  // The field is emptied after the switch unless a case clears this flag; even a command refused
  // for want of a password is wiped.
  bool emptyField = true;
  switch (word) {
    case Word::RESETHILLID:
      if (!checked_password) break;
      if (prefs.GetInt("resetseedid", 0) != 0) {
        Tip_Disposable::Show("fail");
        emptyField = false;
        break;
      }
      // Stored before the id changes, so a second RESETHILLID ends in "fail" while this preference
      // lasts.
      prefs.SetInt("resetseedid", 1);
      SaveDiary_ForMoveHill();
      if (EntreScene* entre = EntreStatics().instance.get()) entre->ChangeSeedid();
      // The upload is forced, because the cloud copy still carries the old hill's hash and the
      // comparison in Upload would refuse the new id.
      CloudController::UploadFiles(true, false);
      Tip_Disposable::Show(text);
      break;
    case Word::UPLOADTOCLOUD:
      if (!checked_password) break;
      // Forced as well, so the cloud copy is replaced without a look at its hill or its tree
      // count.
      CloudController::UploadFiles(true, false);
      Tip_Disposable::Show(text);
      break;
    case Word::DOWNLOAD:
      if (!checked_password) break;
      CloudController::DownloadFiles(true);
      Tip_Disposable::Show(text);
      break;
    case Word::KEY:
      DemandPassword();
      break;
    case Word::LANGUAGE:
      TempSave::SetInt("langue", -1);
      Tip_Disposable::ShowMenucsv("t-changelanguage");
      break;
    case Word::TRYREPAIRSAVEFILE:
      SaveFiles::AskRepair(store, SaveFiles::kRepairMain);
      Tip_Disposable::Show(kRepairDone);
      break;
    case Word::TRYREPAIRSAVEFILE2:
      RestoreBac();
      break;
    case Word::DELETEFORBIDDENLIST:
      // Comes before the temp document is deleted, as in DELETETEMP; keep that order.
      SaveDiary_ForMoveHill();
      prefs.SetString("forbid_id", "0");
      store.DeleteFile(SaveFiles::kTemp);
      Tip_Disposable::ShowMenucsv("t-comd-deleteforbidden");
      break;
    case Word::DELETETEMP:
      SaveDiary_ForMoveHill();
      store.DeleteFile(SaveFiles::kTemp);
      Tip_Disposable::Show(text);
      break;
    case Word::RESETFCM:
      if (!LocalizasionStatics().china) break;
      HealthyGameControl::DeleteFcminfo();
      Tip_Disposable::Show(text);
      break;
    case Word::CLEARCONSTELLATION: {
      const platform::Json notes = store.Get("my_starNotes", SaveFiles::kMain);
      // With 19 notes or fewer nothing is changed and no tip appears.
      if (notes.is_array() && notes.size() >= kStarNotesToClear) {
        store.Put("my_starNotes", platform::Json::array(), SaveFiles::kMain);
        Tip_Disposable::Show(text);
      }
      break;
    }
    case Word::RESTORE:
      if (Platform().files->Exists(Platform().dataDir / "oldLocal" / SaveFiles::kMain)) {
        // Must be set before the "sync" scene loads, because SyncHill reads it when it starts to
        // choose between restoring and taking the download.
        UserInfoStatics().restoreFiles = true;
        ClearAccount();
        if (EntreScene* entre = EntreStatics().instance.get()) entre->LoadThisScene("sync", true);
        Tip_Disposable::Show(text);
      } else {
        Tip_Disposable::Show("No File");
      }
      break;
    case Word::WAKE: {
      // A reference, so the flip reaches the shared state and not a copy.
      bool& wake = Statics<BlackModeState>().wake;
      wake = !wake;
      Tip_Disposable::Show(std::string("Wake: ") + (wake ? "True" : "False"));
      break;
    }
    case Word::CUSTOMLOGIN:
      ServerStatics().defautDownloadSavefile = false;
      Tip_Disposable::Show(text);
      break;
    case Word::DOORPLATE:
      // Delayed because the field is emptied at the end of this method; written at once, the code
      // would be wiped.
      Later("ShowEncryptID", kDoorPlateDelay, [this] { ShowEncryptID(); });
      Tip_Disposable::Show(text);
      emptyField = true;
      break;
    case Word::RESETACCOUNT:
      ClearAccount();
      Tip_Disposable::Show(text);
      break;
    case Word::DELETEREPEATLETTER:
      DeleteRepeatLetters();
      Tip_Disposable::Show(text);
      break;
    case Word::WORLDDIARY:
      if (prefs.GetInt("worlddiary", 0) != kWorldDiaryOff) prefs.SetInt("worlddiary", 1);
      Tip_Disposable::ShowMenucsv("t-alldiaryon");
      break;
    case Word::DELETELETTER: {
      const int n = SupportCommand::DeleteLetterNumber(name);
      if (n == kRepeatLetters) {
        // Only a request is stored in the preferences; the letter file itself is not changed here.
        prefs.SetInt("deleterepeatletter", kRepeatLetters);
      } else if (HaveChapter(n)) {
        prefs.SetInt("repairLetter", n);
      } else {
        platform::Log("查无此信");
        break;
      }
      Tip_Disposable::Show(text);
      break;
    }
    case Word::BIRTHDAY:
      // Takes the whole text and not `name`, because positions are counted from the '#':
      // "#BIRTHDAY0229" is saved as "2000-02-29".
      if (const auto birthday = SupportCommand::Birthday(text)) {
        store.Save("birthday", "2000-" + birthday->month + "-" + birthday->day, SaveFiles::kFriends);
        Tip_Disposable::Show("Birthday:" + birthday->month + "-" + birthday->day);
      } else {
        Tip_Disposable::Show("error");
      }
      break;
    case Word::TREEREMAIN: {
      const int days = SupportCommand::TreeRemain(text);
      UserInfoStatics().treecachedays = days;
      Tip_Disposable::Show("Trees remain>" + std::to_string(days));
      break;
    }
    case Word::none:
      break;
  }
  if (emptyField && command_field) command_field->SetValue("");
}

void UserInfoMaster::DemandPassword() {
  // Without a stored account there is no code to compare a password with, so none is asked for.
  if (!PlayerAccount::Stored()) return;
  Tip_Disposable::ShowMenucsv("c-input-pwd");
  awaitingPassword_ = true;
  // The password is typed into the command field, so it is shown masked until it is sent.
  if (command_field) command_field->content = UiInputField::Content::Password;
}

void UserInfoMaster::CheckPassword() {
  const std::string typed = Text(command_field);
  // An empty entry fails before the comparison. A wrong one does not take back a check passed
  // earlier.
  if (!typed.empty() && MD5::GetMD5Hash(typed) == PlayerAccount::Code()) {
    checked_password = true;
    Tip_Disposable::Show("OK");
  } else {
    Tip_Disposable::ShowMenucsv("c-tip-wrong");
  }
  if (command_field) {
    command_field->content = UiInputField::Content::Plain;
    command_field->SetValue("");
  }
  // Each KEY allows one try: right or wrong, the field turns plain again and the button goes back
  // to running commands.
  awaitingPassword_ = false;
}

void UserInfoMaster::RestoreBac() {
  platform::FileSystem& files = *Platform().files;
  platform::SaveStore& store = *Platform().store;
  // The copy in the backup folder has the same file name as the one in the data folder, which it
  // replaces below before the repair is asked for.
  const platform::Path daily = Platform().dataDir / SaveFiles::kBackupFolder / SaveFiles::kMainBackup;
  const std::string bytes = platform::ReadFileBytes(files, daily);
  // Only a backup that opens may stand in for the store's own, or the repair would lose the hill.
  bool opens = !bytes.empty();
  // The opened content is not used; the call serves to find out whether the bytes raise a
  // StoreError.
  try {
    if (opens) store.OpenBytes(bytes);
  } catch (const platform::StoreError&) {
    opens = false;
  }
  if (!opens || !platform::WriteFileBytes(files, bytes, Platform().dataDir / SaveFiles::kMainBackup)) {
    Tip_Disposable::Show("Fix failure");
    return;
  }
  SaveFiles::AskRepair(store, SaveFiles::kRepairMain);
  Tip_Disposable::Show(kRepairDone);
}

void UserInfoMaster::ShowEncryptID() {
  if (command_field) command_field->SetValue(SupportCommand::DoorPlateCode(EntreStatics().seed_id));
}

}  // namespace knoll
