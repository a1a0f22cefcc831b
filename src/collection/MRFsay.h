#pragma once

#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "collection/MRFsayState.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "shell/ReadCsv.h"

namespace knoll {

class MuRongFuDialogWriter;
class SpriteRenderer;
class UiButton;

/// The travelling merchant. On some days he stands on the hill, greets the player, offers the day's lottery,
/// takes gifts and sends the player off with a line; other features speak through him. His lines are the
/// rows of the dialogue table, shown in his own typing box.
class MRFsay : public ReadCsv {
 public:
  enum class State {
    firstCome = 0,
    secondeCome = 1,
    bye = 2,
    lotteryChoice = 3,
    buyOrLottery = 4,
    merchandiseChoice = 5,
    afterBuy = 6,
    finishJob = 7,
    walking = 8,
    justsay = 9
  };

  static constexpr std::string_view kTable = "dialog";
  /// How long a line for another feature waits for him to walk in: this many checks a second apart.
  static constexpr int kSayWaitChecks = 31;
  /// How long he waits for the six species of the day when he walks in again, in one-second steps.
  static constexpr int kSpeciesWaitSteps = 200;

  // Scene data.
  Ref<MuRongFuDialogWriter> typewriter;
  Ref<Object> choiceGift;
  Ref<UiButton> buy_lottery_button;
  Ref<Object> mrf_object;
  Ref<Object> mrf_leftGift;
  Ref<Object> gift_button;
  /// One picture per season, spring first; a picture "…_stand" walks in on its "…_walk1" and "…_walk2".
  std::vector<std::string> mrf_sprite;
  std::vector<std::string> mrf_rain_sprite;
  std::vector<std::string> mrf_rainStop_sprite;
  std::string mrf_rain_object_sprite;
  glm::vec2 mrf_rain_degaler{0, 0};
  /// Where he walks in from, as an offset from where he stands.
  glm::vec2 walkFrom{0, 0};
  int dialog_mrf2_indexMax = 21;
  bool testNewWords = false;

  // Runtime.
  int mrfLike = 15;
  std::string mrfComeDate2;
  std::string last_mrfComeDate2;
  int mrfguide = 0;
  State stateNow = State::walking;
  std::string secondSay;
  std::string rainingSay;
  bool todayFisrtCome = false;
  bool historyFirstCome = false;
  bool save = false;
  int go_off_work_time = 21;
  Ref<SpriteRenderer> spriteR;
  int spriteIndex_forSeason = 0;
  bool hbd = false;
  std::string walkingDialog;
  bool sayDialogFromServer = false;
  std::string originSay;
  std::vector<std::string> paragraphSay;

  void SetUp() override;
  void Created() override;
  void Started() override;
  void Deactivated() override;
  void Destroyed() override;
  void Pressed() override;

  /// Says the line of that id for another feature, now or once he is visible.
  static void SayWordsOnce(std::string_view dialog_id);
  /// The same with a ready text.
  static void SayWordsOnce_Content(std::string_view origin_Dialog);
  void SayWords(std::string_view dialog_id);
  /// Shows a text in his box; nothing when he is not visible.
  void Say(std::string_view origin);
  /// The line of an id in the language of the run; "mrf-default" where it has none.
  std::string GetDialog(std::string_view id) const;

  // The hello panel's buttons.
  void Welcome();
  void Lottery();
  void GoAway();
  void CheckBuy();

  /// He stands on the hill and his picture shows.
  bool Visible() const;

 private:
  void CheckDate();
  void ComeOnMRF(State state);
  Routine WaitAds(State second);
  Routine WalkIn();
  Routine SayWhenMrfCome(std::string text);
  void LeftGift();
  std::string GetMrfDialog() const;
  std::string ClosingLine() const;
  void SaveVisit();
  void SetFriendliness(int like);
  std::string Today() const;
  std::string SeasonPicture(const std::vector<std::string>& pictures) const;

  Subscription rainStop_;
  Subscription lotteryClick_;
};

}  // namespace knoll
