/*
 * Checks the player's identity in the China edition and limits the play time of minors and guests.
 * Begin lets a player with a stored birth date through; otherwise it holds back the next scene and
 * opens the check window. CheckId tests the form and stores the birth date, ServerCheck asks the
 * server, and CheckPassed opens the way. HaveInfo reads the birth date back and starts MinorLimit
 * for a minor, while GuestCountdown counts down the minutes of a trial. The field trialMode links
 * them: it is true until a check has passed.
 */
#include "server/HealthyGameControl.h"

#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "neighbours/SaveCloudMasterState.h"
#include "platform/device/Log.h"
#include "platform/store/Base64.h"
#include "platform/store/DeviceClock.h"
#include "platform/store/Digest.h"
#include "platform/store/Hex.h"
#include "platform/store/Json.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/RsaEncrypt.h"
#include "server/IdCard.h"
#include "server/ServerReply.h"
#include "server/wire/Records.h"
#include "shell/BasicMethod.h"
#include "shell/BlackModeState.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/TempSave.h"

namespace knoll {
namespace {

constexpr const char* kBirthKey = "shimingshengri";
constexpr const char* kCountedDateKey = "weichengnian_date";
constexpr const char* kCountedKey = "weichengnian";
constexpr const char* kGuestKey = "youkejishi";
constexpr int kGuestMinutes = 60;
constexpr int kGuestWarnBelow = 15;
constexpr int kMismatchErrcode = 2005;
constexpr int kMismatchStatus = 2;
// Compared with the count before it goes up: at 4 a mismatch is refused and makes it 5, and the
// next mismatch passes.
constexpr int kPassingMismatches = 5;
constexpr int kNoticeRepeats = 10;
constexpr int kCountdown = 10;
constexpr float kCountdownStepShortest = 1.6f;
constexpr float kCountdownStepLongest = 3.0f;
constexpr float kCountdownStretchWithVisits = 5;
// Written as hex, 16 bytes give a request id of 32 digits.
constexpr std::size_t kGuidBytes = 16;

constexpr const char* kFull = "今日游戏时间已满，放下手机，活动一下吧~";
constexpr const char* kNotice =
    "欢迎体验植物科普游戏！\n相约周五周末晚20点~21点，一起观察树木♥\n<b>"
    "当前时段请主动关闭游戏，否则游戏将强制退出~</b>";
constexpr const char* kCountdownText =
    "欢迎体验植物科普游戏！\n相约周五周末晚20点~21点，一起观察树木♥\n<b>当前时段请退出游戏~</"
    "b>\n自动退出倒计时：";

std::string Trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r\n");
  if (first == std::string_view::npos) return "";
  const auto last = text.find_last_not_of(" \t\r\n");
  return std::string(text.substr(first, last - first + 1));
}

/// A name counts its characters, not its bytes.
std::size_t Characters(std::string_view text) {
  std::size_t count = 0;
  // In UTF-8 each byte after a character's first has the form 10xxxxxx, so those bytes are
  // skipped: 树木 has six bytes and counts as 2.
  for (char c : text) count += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
  return count;
}

void Show(const Ref<Object>& object, bool shown) {
  if (object) object->SetActive(shown);
}

/// A mismatch is errcode 2005, or errcode 0 with status 2; anything else, readable or not, passes.
bool IsMismatch(const std::string& text) {
  const platform::Json reply = platform::Json::parse(text, nullptr, false);
  if (!reply.is_object()) return false;
  // A reply without errcode reads as -1 and passes. The text
  // {"errcode":0,"data":{"result":{"status":2}}} is a mismatch, and the same text with status 1 is
  // not.
  const int errcode = reply.value("errcode", -1);
  if (errcode == kMismatchErrcode) return true;
  if (errcode != 0) return false;
  const auto data = reply.find("data");
  if (data == reply.end() || !data->is_object()) return false;
  const auto result = data->find("result");
  if (result == data->end() || !result->is_object()) return false;
  return result->value("status", -1) == kMismatchStatus;
}

std::string Today() {
  return BasicMethod::DateToString(Platform().clock->LocalNow());
}

}  // namespace

void HealthyGameControl::Started() {
  StartRoutine(Begin());
}

Routine HealthyGameControl::Begin() {
  Statics<HealthyGameControlState>().youth = false;
  // The international edition knows from the start that it is not the China edition.
  if (!LocalizasionStatics().china) Show(isbn, false);
  while (LocalizasionStatics().langue == Language::none) co_await NextFrame();
  if (!LocalizasionStatics().china) {
    Show(isbn, false);
    world().Destroy(object());
    co_return;
  }
  if (HaveInfo()) co_return;
  // The notice line shows with its first words: an empty plate would only hide the title.
  trialMode = true;
  world().KeepAcrossLoads(object());
  // Has to come after trialMode is set, since PleaseCheckIn shows the window only in that mode.
  PleaseCheckIn();
  // Holds the entrance scene back until CheckPassed sets it to true.
  EntreStatics().entre_nextScene = false;
  if (b_trial) b_trial->object().SetActive(false);
  if (b_check) checkClick_ = b_check->onClick.Subscribe([this] { CheckId(); });
  if (b_trial) trialClick_ = b_trial->onClick.Subscribe([this] { Trial(); });
}

void HealthyGameControl::PleaseCheckIn() {
  if (trialMode) Show(checkWindow, true);
}

void HealthyGameControl::CheckId() {
  const std::string name = realName ? Trimmed(realName->Value()) : "";
  const std::string number = cardID ? Trimmed(cardID->Value()) : "";
  // The name needs at least two characters. The order of the tests matters too, because
  // CheckIDCard18 stores the birth date when the number's form is valid.
  if (Characters(name) > 1 && CheckIDCard18(number)) {
    StartRoutine(ServerCheck(name, number));
    if (window_tip) window_tip->SetText("正在验证……");
  } else {
    if (window_tip) window_tip->SetText("请输入正确的信息！");
  }
  if (realName) realName->SetValue("");
  if (cardID) cardID->SetValue("");
}

// More than a test: a number of valid form leaves its birth date in the preferences before the
// server has answered. ServerCheck must therefore erase it on a mismatch, and HaveInfo relies on
// it after a pass.
bool HealthyGameControl::CheckIDCard18(const std::string& IDCard) {
  if (!IdCard::HasValidForm(IDCard)) return false;
  const std::string birth = IdCard::GetDate(IDCard);
  Platform().prefs->SetString(kBirthKey, birth);
  if (realName && !realName->Value().empty() && realName->Value().back() == 'z')
    TempSave::SetString(kBirthKey, birth);
  return true;
}

Routine HealthyGameControl::ServerCheck(std::string name, std::string number) {
  // The frame's wait lets CheckId set its tip and empty the fields first, so nothing shown by this
  // routine is overwritten by them.
  co_await NextFrame();
  const auto sealed = platform::RsaEncrypt(Platform().settings.IdentityPublicKey(), number);
  if (!sealed) {
    // Without the server's key nothing can be asked, which counts as no server.
    platform::Log("实名认证密钥不可用");
    CheckPassed();
    co_return;
  }
  // The request's id is drawn apart from the game's seeded chance, which the check must not shift.
  std::string guid =
      platform::HexDigits(platform::SecureRandomBytes(kGuidBytes), platform::LetterCase::lower);
  const IdentityCheckRequest request{std::move(guid), platform::Base64Encode(*sealed), name};
  const std::string uri = ServerUrl("identify/check");
  bool finished = false;
  ReplyOutcome outcome = ReplyOutcome::none;
  std::string text;
  // The callback writes to locals by reference, which holds because this routine stays suspended
  // on the call until it is over.
  const std::function<void(ReplyOutcome, const std::string&)> report = [&](ReplyOutcome got,
                                                                           const std::string& body) {
    finished = true;
    outcome = got;
    text = body;
  };
  // The call logs the reply, which names no one; the request is never logged.
  co_await AwaitCall(StartPost(uri, WriteRecord(request)), uri, true, report);
  // Errors and failed calls are only logged and go on to CheckPassed. Just a reply read as a
  // mismatch can refuse the player.
  if (outcome == ReplyOutcome::error) {
    platform::Log("实名认证报错！！！！！！！！");
  } else if (outcome == ReplyOutcome::failed || !finished) {
    platform::Log("Http 请求失败");
  } else if (outcome == ReplyOutcome::done && IsMismatch(text)) {
    const bool passAnyway = checktimes >= kPassingMismatches;
    ++checktimes;
    if (!passAnyway) {
      if (realName) realName->SetValue("");
      if (cardID) cardID->SetValue("");
      if (window_tip) window_tip->SetText("姓名与身份证不符！");
      DeleteFcminfo();
      co_return;
    }
  }
  CheckPassed();
}

void HealthyGameControl::CheckPassed() {
  trialMode = false;
  EntreStatics().entre_nextScene = true;
  ShowLine(false);
  Show(checkWindow, false);
  Show(youthWarning, true);
  // Called for its effect, not its answer: it starts the time limit if the stored birth date is a
  // minor's.
  HaveInfo();
}

// Not a plain query. For a minor each call starts another MinorLimit, so it should run once per
// accepted identity.
bool HealthyGameControl::HaveInfo() {
  std::string birth = Platform().prefs->GetString(kBirthKey, "");
  if (birth.empty()) birth = TempSave::GetString(kBirthKey, "");
  if (birth.empty()) return false;
  if (IdCard::IsMinor(birth, Platform().clock->LocalNow())) {
    Statics<HealthyGameControlState>().youth = true;
    world().KeepAcrossLoads(object());
    StartRoutine(MinorLimit());
  }
  trialMode = false;
  return true;
}

void HealthyGameControl::DeleteFcminfo() {
  Platform().prefs->SetString(kBirthKey, "");
  TempSave::SetString(kBirthKey, "");
}

void HealthyGameControl::QuitGame() {
  // Where the platform offers no quit function the game goes on, and MinorLimit repeats its
  // notices after a minute.
  if (Platform().quit) Platform().quit();
}

void HealthyGameControl::ShowLine(bool shown) {
  if (!tip) return;
  tip->object().SetActive(shown);
  // The line lies on a plate of its own, unless it hangs from this object directly.
  if (Object* plate = tip->object().Parent(); plate && plate != &object()) plate->SetActive(shown);
}

void HealthyGameControl::ShowTip(const std::string& text) {
  if (!tip) return;
  ShowLine(true);
  tip->SetText(text);
}

Routine HealthyGameControl::MinorLimit() {
  platform::PreferenceStore& prefs = *Platform().prefs;
  int counted = 0;
  // The count goes on only if it was saved today; any other date starts again from 0.
  if (prefs.GetString(kCountedDateKey, "") == Today()) counted = prefs.GetInt(kCountedKey, 0);
  prefs.SetString(kCountedDateKey, Today());
  prefs.SetInt(kCountedKey, 1);
  const HealthyGameControlState& state = Statics<HealthyGameControlState>();
  while (state.youth) {
    // Time in black mode passes in steps of a minute without being counted.
    if (Statics<BlackModeState>().blackMode) {
      co_await GameSeconds(60);
      continue;
    }
    // One pass stands for one minute of play, and the count is saved at its start, so a restart on
    // the same day resumes from it.
    ++counted;
    prefs.SetInt(kCountedKey, counted);
    if (IdCard::MinorMayPlay(Platform().clock->LocalNow(), counted)) {
      co_await GameSeconds(60);
      continue;
    }
    // The full-time text appears only when the minutes are used up; a refusal because of the hour
    // goes straight to the notice.
    if (counted > IdCard::kMinorMinutes) {
      ShowTip(kFull);
      co_await GameSeconds(10);
    }
    co_await GameSeconds(1);
    for (int i = 0; i < kNoticeRepeats; ++i) {
      ShowTip(kNotice);
      co_await GameSeconds(1);
    }
    // Once the day's sharing has opened visits, the countdown runs five times slower.
    const float stretch = SaveCloudStatics().allow_visit ? kCountdownStretchWithVisits : 1.0f;
    for (int x = 0; x < kCountdown; ++x) {
      // Ten steps of 1.6 to 3 seconds take 16 to 30 seconds, or 80 to 150 once visits are open.
      co_await GameSeconds(
          Platform().random->Real(kCountdownStepShortest * stretch, kCountdownStepLongest * stretch));
      ShowTip(std::string(kCountdownText) + std::to_string(kCountdown - x));
      if (x % 2 == 0) ShowTip("");
    }
    Show(youthWarning, true);
    if (b_quit) quitClick_ = b_quit->onClick.Subscribe([this] { QuitGame(); });
    // Gives the player ten seconds to press the quit button before the game closes by itself.
    co_await GameSeconds(10);
    QuitGame();
    co_await GameSeconds(60);
  }
}

void HealthyGameControl::Trial() {
  Show(checkWindow, false);
  trialMode = true;
  StartRoutine(GuestCountdown());
}

Routine HealthyGameControl::GuestCountdown() {
  int minutes = TempSave::GetInt(kGuestKey, kGuestMinutes);
  while (trialMode) {
    // This wait and the 50 seconds at the end of the loop make up one minute. A check that passes
    // meanwhile clears trialMode and ends the countdown at the next turn.
    co_await GameSeconds(10);
    if (!Statics<BlackModeState>().blackMode) {
      --minutes;
      TempSave::SetInt(kGuestKey, minutes);
      // The remaining time is shown from 14 minutes down; above that the line is kept blank.
      if (minutes < kGuestWarnBelow) {
        ShowTip("当前为游客模式，剩余体验分钟数：" + std::to_string(minutes));
        // Also covers a guest who returns with 0 saved: the first pass makes it -1 and the check
        // window opens after ten seconds.
        if (minutes <= 0) {
          Show(checkWindow, true);
          if (b_trial) b_trial->object().SetActive(false);
          ShowTip("体验时间已经结束，请验证信息后继续游戏~");
          co_return;
        }
      } else if (tip) {
        tip->SetText("");
      }
    }
    co_await GameSeconds(50);
  }
}

}  // namespace knoll
