/*
 * Builds the notice board: a hidden cloth with the announcement's text, and the corner button that
 * opens it. The text is left empty here and has ShowAnnouce beside it, a different component from
 * the bubble's ShowAnnounce, though one letter apart.
 */
#include "scenes/panels/NoticeBoard.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiRect.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"
#include "server/ShowAnnounce.h"

namespace knoll {
namespace {

constexpr glm::vec2 kCloth{1000, 1200};
// Measured from the canvas's top left corner, where the button is anchored, so x goes inward and
// the negative y goes down. The 150 wide button thus starts 55 from the left edge.
constexpr glm::vec2 kCorner{130, -230};

}  // namespace

void BuildNoticeBoard(World& world, Object& canvas) {
  Object& board = panel::Modal(world, canvas, "notice-panel");
  Object& cloth = widgets::Panel(world, board, "cloth", "Panels/cloth", {0, 0}, kCloth);
  panel::Label(world, cloth, "t-noticeboard", {0, 480}, {800, 120}, 68, panel::kCream);
  Object& words = widgets::Node(world, cloth, "notice-text", {0, -60}, {820, 900});
  UiText& text = words.Add<UiText>();
  text.fontSize = 46;
  text.color = panel::kCream;
  words.Add<ShowAnnouce>();
  panel::Hides(widgets::Button(world, cloth, "notice-close", "Buttons/close", {440, 540}, {130, 130}), board);

  UiButton& open = widgets::Button(world, canvas, "notice", "Buttons/book", {0, 0}, {150, 150});
  UiRect& rect = *open.object().Get<UiRect>();
  rect.anchorMin = rect.anchorMax = {0, 1};
  rect.anchoredPosition = kCorner;
  open.object().Add<BoardingBird>();
  OnClick(open, [shown = Ref<Object>(&board)] {
    if (shown) shown->SetActive(true);
  });
}

}  // namespace knoll
