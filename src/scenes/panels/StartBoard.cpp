#include "scenes/panels/StartBoard.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"
#include "shell/JumpToUri.h"
#include "shell/LocalizasionState.h"
#include "shell/PrivacyPolicyButton.h"
#include "shell/SettingBoard.h"
#include "shell/ShowAfterLanguage.h"

namespace knoll {
namespace {

// The board hangs from the left edge between the foot of the start-up's panels and the line of the
// publishing notice; hidden, all of it lies past the edge and only its tab shows. It holds a row for the
// version and a row for the links: what is new and, in the China edition, the privacy policy.
constexpr glm::vec2 kBoard{760, 270};
constexpr float kBoardY = -1050;
constexpr glm::vec2 kTab{140, 140};
constexpr float kTabX = 30;
constexpr float kVersionRow = 55, kLinkRow = -55;
constexpr glm::vec2 kLink{330, 100};
constexpr float kLinkApart = 175;
constexpr float kFontSize = 44;

/// A rectangle anchored at the canvas's left edge, with its pivot on its own left side.
void FromLeftEdge(UiRect& rect, float x, float y) {
  rect.anchorMin = rect.anchorMax = {0, 0.5f};
  rect.pivot = {0, 0.5f};
  rect.anchoredPosition = {x, y};
}

}  // namespace

Object& BuildStartBoard(World& world) {
  // The canvas takes its place among the others when it is shown, so its order is set first.
  Object& root = world.Create("settingBoard");
  root.SetActive(false);
  root.Add<Canvas>().sortOrder = canvas_order::kBoard;
  auto& board = root.Add<SettingBoard>();
  // The board speaks the language of the run, so it waits while the picker asks for one.
  Object& holder = widgets::Fill(world, root, "start-board-holder");
  holder.SetActive(false);
  root.Add<ShowAfterLanguage>().shown = &holder;

  UiButton& tab = widgets::Button(world, holder, "start-board-open", "Buttons/settings", {0, 0}, kTab);
  FromLeftEdge(*tab.object().Get<UiRect>(), kTabX, kBoardY);
  OnClick(tab, [state = Ref<SettingBoard>(&board)] {
    if (state) state->OpenPanel();
  });

  Object& paper = widgets::Panel(world, holder, "start-board", "Panels/paper", {0, 0}, kBoard);
  FromLeftEdge(*paper.Get<UiRect>(), -kBoard.x, kBoardY);
  board.boardPanel = &paper;

  Object& version = widgets::Node(world, paper, "version", {-40, kVersionRow}, {520, 70});
  UiText& versionText = version.Add<UiText>();
  versionText.fontSize = kFontSize;
  versionText.color = widgets::kInk;
  versionText.align = TextAlign::Center;
  versionText.verticalAlign = VerticalAlign::Middle;
  board.version = &versionText;

  // The privacy policy shows in the China edition only, beside the link; elsewhere the link stands alone.
  const bool china = LocalizasionStatics().china;
  UiButton& activity = panel::TextButton(world, paper, "start-board-news", "b-new-activity",
                                         {china ? -kLinkApart : 0, kLinkRow}, kLink);
  activity.object().Add<JumpToUri>().id = "home";
  board.activity_button = &activity.object();

  UiButton& privacy =
      panel::TextButton(world, paper, "start-board-privacy", "b-privacy", {kLinkApart, kLinkRow}, kLink);
  privacy.object().Add<JumpToUri>().id = "privacy";
  privacy.object().Add<PrivacyPolicyButton>();

  UiButton& close = widgets::Button(world, paper, "start-board-close", "Buttons/back",
                                    {kBoard.x / 2 - 90, kVersionRow}, {100, 100});
  OnClick(close, [state = Ref<SettingBoard>(&board)] {
    if (state) state->ClosePanel();
  });
  root.SetActive(true);
  return root;
}

}  // namespace knoll
