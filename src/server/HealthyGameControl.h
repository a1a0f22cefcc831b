#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiButton;
class UiInputField;
class UiText;

/// What the identity check publishes for the run.
struct HealthyGameControlState {
  /// The player is a minor; false until known.
  bool youth = false;
};

/// The real-name check and the play-time limits of minors in the China edition. Without a stored birth date
/// it holds the hill back behind the check window until a name and an ID number pass the local test and the
/// server's check; a minor plays only on Friday, Saturday and Sunday from 20:00 to 20:59, at most an hour a
/// day, and is then sent away with a notice and a countdown.
class HealthyGameControl : public Component {
 public:
  // Scene data.
  Ref<UiText> tip;
  Ref<Object> youthWarning;
  Ref<Object> isbn;
  Ref<Object> checkWindow;
  Ref<UiInputField> cardID;
  Ref<UiInputField> realName;
  Ref<UiButton> b_check;
  Ref<UiButton> b_trial;
  Ref<UiText> window_tip;
  /// The healthy-play notice's button, which quits the game.
  Ref<UiButton> b_quit;

  bool trialMode = false;
  int checktimes = 0;

  void Started() override;

  void CheckId();
  void Trial();
  void PleaseCheckIn();
  void CheckPassed();
  bool HaveInfo();
  static void DeleteFcminfo();
  void QuitGame();

  /// The local test of an ID number; on success the birth date is kept (also in the temp document when the
  /// name typed ends in z).
  bool CheckIDCard18(const std::string& IDCard);

 private:
  Routine Begin();
  Routine ServerCheck(std::string name, std::string number);
  Routine MinorLimit();
  Routine GuestCountdown();
  void ShowTip(const std::string& text);
  void ShowLine(bool shown);
  Subscription checkClick_, trialClick_, quitClick_;
};

}  // namespace knoll
