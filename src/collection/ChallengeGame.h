#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "collection/ChallengeGameState.h"
#include "collection/ChallengeRules.h"
#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class UiInputField;
class UiText;

/// The weekend challenge: on Fridays to Sundays the player pledges Fruit Hearts and answers card questions
/// in a row. In the China edition the day's best run is kept on the server, where its winner leaves a
/// comment that later players read and may report.
class ChallengeGame : public Component {
 public:
  /// The body of the read request.
  struct DepotId {
    std::string ID;
  };

  // Scene data.
  Ref<UiText> content;
  Ref<UiText> checkLimitText;
  Ref<Object> buttons;
  Ref<Object> winnerPanel;
  Ref<Object> b_report;
  Ref<Object> abandon;
  Ref<UiInputField> inputfield;

  int oldrecord = 0;
  std::string comment;
  std::string player_name = "^_^";
  int clock = 0;
  bool markdislike = false;
  std::string recorder_comment, recorder_nickname, recorder_dislike, recorder_time, recorder_old1,
      recorder_old2;

  void Started() override;
  void Activated() override;
  void FixedStep() override;

  // Buttons.
  void SetPledge(int x);
  void Abandon();
  void FinishTap();
  void Dislike();
  void PleasePress();
  void PressToUpload();
  void CallDownload();

  /// Ends the running challenge: its score becomes the record, and the closing toast counts its songs.
  static void Finish();

  Routine DownLoad();
  /// Reads the day's record afresh and then sends what `body` makes of it, so that the entry lands on the
  /// record as it now is.
  Routine UpLoad(std::function<std::optional<std::string>()> body, bool winner);

 private:
  struct Reply;
  /// Posts to the server and waits within the frame budget; the reply, or none.
  Routine Post(std::string path, std::string body, std::shared_ptr<Reply> reply);
  std::string ConstructComment();
  void GetInfo(const std::string& jsonStr);
  void NoWinner();
  void Winner();
  void OfferWinnerPanel();
  void ShowRecord();
  Routine CheckCommentThenSend();
  void Show(const std::string& text);
  void StartDownload();
  bool RunOverToday() const;
  int Seconds() const;

  std::optional<ChallengeWinner> winner_;
};

}  // namespace knoll
