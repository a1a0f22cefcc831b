/*
 * Builds the challenge panel over the deck, with a row of pledge buttons, a winner's comment form
 * and the buttons to give up, report and close. ChallengeGame sits on the panel and is given
 * pointers to the parts. The clicks hold Refs to the game and the panel and pass presses on to it.
 * A pledge that is taken hides the panel, and the entry button on the deck opens it again.
 */
#include <array>

#include "collection/ChallengeGame.h"
#include "collection/ChallengeGameButton.h"
#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "neighbours/Pbc_Check.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/collection/CollectionPanels.h"

namespace knoll {
namespace {

constexpr float kShadeAlpha = 0.6f;
constexpr glm::vec2 kSheetSize{1140, 1900};
constexpr glm::vec2 kTitleAt{0, 820};
constexpr glm::vec2 kTitleSize{1000, 160};
constexpr glm::vec2 kContentAt{0, 330};
constexpr glm::vec2 kContentSize{1000, 800};
constexpr float kContentFont = 48;
// Each value serves as the label, as the end of the target name such as "pledge-10", and as the
// amount passed to SetPledge.
constexpr std::array<int, 5> kPledges = {1, 5, 10, 20, 50};
constexpr glm::vec2 kPledgeSize{180, 150};
// From centre to centre: buttons 180 wide leave a gap of 20.
constexpr float kPledgeStep = 200;
constexpr float kPledgeY = -260;
// Give up and report share one spot. Both start hidden, and showing them together would lay one
// over the other.
constexpr glm::vec2 kGiveUpAt{0, -500};
constexpr glm::vec2 kReportAt{0, -500};
constexpr glm::vec2 kWideButton{360, 140};
constexpr glm::vec2 kCommentAt{0, -330};
constexpr glm::vec2 kCommentSize{1000, 300};
constexpr glm::vec2 kCommentBox{960, 280};
constexpr glm::vec2 kSendAt{0, -560};
constexpr glm::vec2 kCloseAt{0, -780};
constexpr Color kFieldPaper{1, 1, 1, 0.55f};
constexpr int kCommentLimit = 200;
// The entry button sits at the deck's upper right.
constexpr glm::vec2 kEntryAt{400, 1130};
constexpr glm::vec2 kEntrySize{330, 130};

UiInputField& CommentField(World& world, Object& form) {
  UiInputField& input =
      widgets::TypingField(world, form, "winner-comment", kCommentAt, kCommentSize, kCommentBox, kFieldPaper);
  input.multiLine = true;
  input.characterLimit = kCommentLimit;
  Object& field = input.object();
  // TypingField leaves the name a finger reaches the field by to its caller, so it is added here.
  field.Add<Target>("winner-comment");
  // Listed words turn into '?' as the winner types.
  field.Add<Pbc_Check>().becheck_inputfield = &input;
  return input;
}

}  // namespace

void BuildChallenge(World& world, Object& deck) {
  // Lives until the function returns, so everything created below falls inside the one batch.
  World::Batch batch(world);
  Object& panel = widgets::Fill(world, deck, "ChallengePanel");
  panel.Add<UiImage>(widgets::kInk.WithAlpha(kShadeAlpha));
  Object& sheet = widgets::Panel(world, panel, "sheet", "Panels/paper", {0, 0}, kSheetSize);
  widgets::MenuText(world, sheet, "title", "b-challenge", kTitleAt, kTitleSize, widgets::kTitleSize);
  UiText& content = widgets::Lettering(world, sheet, "content", kContentAt, kContentSize, kContentFont);

  Object& pledges = widgets::Node(world, sheet, "pledges", {0, kPledgeY}, {kSheetSize.x, kPledgeSize.y});
  UiButton& giveUp =
      widgets::TextButton(world, sheet, "challenge-giveup", "b-giveup", kGiveUpAt, kWideButton);
  giveUp.object().SetActive(false);
  UiButton& report =
      widgets::TextButton(world, sheet, "challenge-report", "b-report", kReportAt, kWideButton);
  report.object().SetActive(false);

  // The whole winner side hangs under this node, the measuring text included, so one switch shows
  // or hides it all.
  Object& winner = widgets::Node(world, sheet, "winnerPanel", {0, 0}, kSheetSize);
  Object& form = widgets::Node(world, winner, "winner", {0, 0}, kSheetSize);
  UiInputField& comment = CommentField(world, form);
  UiButton& send = widgets::TextButton(world, form, "winner-send", "b-send", kSendAt, kWideButton);
  // The comment is measured in a text of the field's width that never shows.
  UiText& measure = widgets::Lettering(world, winner, "measure", kCommentAt, kCommentBox, widgets::kBodySize);
  // The box of 960 by 280 and the letter size of 54 equal those of the typed text, so both break
  // into lines alike. A change to the field's box or letters must be made here too. Overflow lets
  // the text grow past the box.
  measure.overflow = true;
  measure.color = Color::Clear();
  winner.SetActive(false);

  // A child of the sheet and not of the winner side, so the panel can be closed whichever part is
  // showing.
  UiButton& close = widgets::TextButton(world, sheet, "challenge-close", "b-close", kCloseAt, kWideButton);
  OnClick(close, [hide = Ref<Object>(&panel)] {
    if (hide) hide->SetActive(false);
  });

  ChallengeGame& game = panel.Add<ChallengeGame>();
  game.content = &content;
  game.checkLimitText = &measure;
  game.buttons = &pledges;
  game.winnerPanel = &winner;
  game.b_report = &report.object();
  game.abandon = &giveUp.object();
  game.inputfield = &comment;
  const Ref<ChallengeGame> challenge = &game;
  const Ref<Object> shown = &panel;
  for (std::size_t i = 0; i < kPledges.size(); ++i) {
    const int pledge = kPledges[i];
    // Centres the row on the middle of the sheet: with five pledges the first lies at (0 - 2) *
    // 200 = -400, the third at 0 and the last at 400. Dividing by 2.0f keeps the row centred for
    // an even count too.
    const float x = (static_cast<float>(i) - (kPledges.size() - 1) / 2.0f) * kPledgeStep;
    UiButton& button = widgets::Button(world, pledges, "pledge-" + std::to_string(pledge), "Panels/paper",
                                       {x, 0}, kPledgeSize);
    widgets::Lettering(world, button.object(), "label", {0, 0}, kPledgeSize, widgets::kTitleSize)
        .SetText(std::to_string(pledge));
    // A pledge taken, the panel makes way for the deck's questions.
    OnClick(button, [challenge, shown, pledge] {
      if (!challenge) return;
      challenge->SetPledge(pledge);
      // SetPledge returns nothing that is looked at here; the stored pledge tells whether one
      // stands. While it is zero the panel stays open, so the player can choose again.
      if (ChallengeStatics().pledge > 0 && shown) shown->SetActive(false);
    });
  }
  OnClick(giveUp, [challenge] {
    if (challenge) challenge->Abandon();
  });
  OnClick(report, [challenge] {
    if (challenge) challenge->Dislike();
  });
  OnClick(send, [challenge] {
    if (challenge) challenge->FinishTap();
  });
  // Hidden only after every part is built and wired; the entry button below brings it up.
  panel.SetActive(false);

  // Hangs on the deck and not on the panel, so it can be pressed while the panel is hidden. Its
  // lower edge at 1065 clears the top of the sheet at 950, so it does not cover the sheet although
  // it is built later.
  UiButton& entry = widgets::TextButton(world, deck, "challenge", "b-challenge", kEntryAt, kEntrySize);
  entry.object().Add<ChallengeGameButton>();
  OnClick(entry, [shown] {
    if (shown) shown->SetActive(true);
  });
}

}  // namespace knoll
