/*
 * Builds the panel where a visitor pages through a host's comments and writes one, together with
 * the button that opens it. One WriteComment on the veil gets pointers to the widgets of both
 * views, and the tap handlers call back into it. The reading page and the writing view share one
 * sheet of paper, with the writing view hidden at first. Whether the visitor is writing is also
 * kept in the shared WriteCommentState, which the back button clears as it hides the view.
 */
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "neighbours/CommentPigeon.h"
#include "neighbours/Pbc.h"
#include "neighbours/Pbc_Check.h"
#include "neighbours/WriteComment.h"
#include "neighbours/WriteCommentState.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/neighbours/CommentPanels.h"
#include "scenes/neighbours/CommentTexts.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

// The paper sits high, so that the toasts below it never lie over its buttons.
constexpr glm::vec2 kPaperAt{0, 150};
constexpr glm::vec2 kPaper{1060, 1400};
constexpr glm::vec2 kTitleAt{0, 590};
constexpr glm::vec2 kTitleSize{820, 110};
constexpr float kTitleFont = 64;
constexpr glm::vec2 kCloseAt{470, 640};
constexpr glm::vec2 kCloseSize{130, 130};
// The page of one comment: its words, who wrote it, and the buttons below.
constexpr glm::vec2 kMessageAt{0, 170};
// The boxes stack without overlap: the message reaches down to 170 - 320 = -150, the name covers
// -160 to -240, and the round buttons start at -345 + 75 = -270.
constexpr glm::vec2 kMessageSize{880, 640};
constexpr float kMessageFont = 50;
constexpr glm::vec2 kNameAt{0, -200};
constexpr glm::vec2 kNameSize{880, 80};
constexpr float kNameFont = 44;
constexpr float kRowY = -345;
constexpr float kTurnX = 330;
constexpr glm::vec2 kRoundButton{150, 150};
constexpr glm::vec2 kWriteAt{0, -530};
constexpr glm::vec2 kWideButton{460, 130};
// The writing view lies over the page on paper of its own.
constexpr glm::vec2 kFieldAt{0, 140};
constexpr glm::vec2 kFieldSize{900, 700};
constexpr glm::vec2 kSendAt{-230, -370};
constexpr glm::vec2 kDeleteAt{230, -370};
// Mirrors the close button at x = 470, so both sit in the top corners at the same height.
constexpr glm::vec2 kBackAt{-470, 640};
constexpr int kMostCharacters = 500;
// The pigeon button waits at the foot of the screen, clear of the egret and the rock bird.
constexpr glm::vec2 kButtonAt{-450, -1130};
constexpr glm::vec2 kButtonSize{190, 190};
// Offset from the button's middle towards its upper right. With half a width of about 50 the
// pigeon reaches x = 112, past the button's edge at 95, so it peeks out over the corner.
constexpr glm::vec2 kPigeonAt{62, 62};
// The pigeon picture is 84 by 100.
constexpr glm::vec2 kPigeonSize{101, 120};

// Fills in the writer's inputfield and writepanel. The writer must already exist, since the
// handlers made here keep a Ref to it.
void BuildWriting(World& world, Object& paper, WriteComment& writer) {
  // As large as the paper and centred on it, so it covers the reading page completely.
  Object& writing = widgets::Panel(world, paper, "writing", "Panels/paper", {0, 0}, kPaper);
  panel::Label(world, writing, "c-write", kTitleAt, kTitleSize, kTitleFont);
  UiInputField& field =
      comment_panel::Field(world, writing, "comment-field", "c-placeholder", kFieldAt, kFieldSize, true);
  field.characterLimit = kMostCharacters;
  // Listed words turn into '?' while the visitor types and when the field is left.
  Pbc_Check& builtIn = field.object().Add<Pbc_Check>();
  // Both word checks are bound to this same field, so either of them may change what the visitor
  // has typed.
  builtIn.becheck_inputfield = &field;
  field.object().Add<Pbc>().becheck_inputfield = &field;
  writer.inputfield = &field;
  // The handlers copy this Ref and test it on each tap, so a tap after the writer is gone does
  // nothing.
  const Ref<WriteComment> shown = &writer;
  OnClick(panel::TextButton(world, writing, "comment-send", "b-send", kSendAt, kWideButton), [shown] {
    if (shown) shown->FinishTap();
  });
  OnClick(panel::TextButton(world, writing, "comment-delete", "c-delete", kDeleteAt, kWideButton), [shown] {
    if (shown) shown->MessageDeleted();
  });
  // Back to the host's comments, when there are some to go back to.
  UiButton& back = widgets::Button(world, writing, "comment-back", "Buttons/back", kBackAt, kCloseSize);
  OnClick(back, [hide = Ref<Object>(&writing)] {
    // Hiding the view and clearing the flag belong together: the flag lives outside the panel, so
    // hiding alone would leave it as it was.
    if (hide) hide->SetActive(false);
    Statics<WriteCommentState>().writing = false;
  });
  writing.SetActive(false);
  // Handed over so that the writer can bring the view up, as it starts hidden and nothing in this
  // builder shows it.
  writer.writepanel = &writing;
}

}  // namespace

// The opening button goes on the hud and the panel on its own parent, so the two can be shown and
// layered apart.
void BuildCommentPanel(World& world, Object& hud, Object& panels) {
  Object& veil = panel::Modal(world, panels, "comment-panel");
  Object& paper = widgets::Panel(world, veil, "paper", "Panels/paper", kPaperAt, kPaper);
  WriteComment& writer = veil.Add<WriteComment>();
  const Ref<WriteComment> shown = &writer;

  // Groups the widgets of the reading page under one node, so that the writer can switch them
  // together through showpanel.
  Object& page = widgets::Node(world, paper, "comment-page", {0, 0}, kPaper);
  panel::Label(world, page, "c-title", kTitleAt, kTitleSize, kTitleFont);
  writer.showtext =
      &comment_panel::Words(world, page, "comment-text", kMessageAt, kMessageSize, kMessageFont);
  UiText& name = comment_panel::Words(world, page, "comment-name", kNameAt, kNameSize, kNameFont);
  name.align = TextAlign::Right;
  name.color = comment_panel::kNameInk;
  writer.showname = &name;
  // The last, next and write buttons are handed to the writer as buttons and get no tap handler
  // here, unlike dislike, which is wired below.
  writer.b_last =
      &widgets::Button(world, page, "comment-last", "Buttons/earlier", {-kTurnX, kRowY}, kRoundButton);
  writer.b_next =
      &widgets::Button(world, page, "comment-next", "Buttons/later", {kTurnX, kRowY}, kRoundButton);
  UiButton& dislike =
      widgets::Button(world, page, "comment-dislike", "Buttons/dislike", {0, kRowY}, kRoundButton);
  // The writer gets the button's image and not the button, so it can change how the icon looks.
  writer.dislikeIcon = dislike.object().Get<UiImage>();
  OnClick(dislike, [shown] {
    if (shown) shown->Dislike();
  });
  writer.b_write = &panel::TextButton(world, page, "comment-write", "c-write", kWriteAt, kWideButton);
  writer.showpanel = &page;

  BuildWriting(world, paper, writer);
  // Hangs on the paper rather than on the page, so it stays available while the page is hidden or
  // the writing view is open.
  panel::Hides(widgets::Button(world, paper, "comment-close", "Buttons/close", kCloseAt, kCloseSize), veil);

  UiButton& open = widgets::Button(world, hud, "comments", "Buttons/comments", kButtonAt, kButtonSize);
  OnClick(open, [show = Ref<Object>(&veil)] {
    if (show) show->SetActive(true);
  });
  Object& pigeon =
      widgets::Picture(world, open.object(), "pigeon", "Cast/pigeon_stand", kPigeonAt, kPigeonSize);
  // The component sits on the button's object, while the picture it is given is a child of that
  // button.
  open.object().Add<CommentPigeon>().pigeonIcon = pigeon.Get<UiImage>();
}

}  // namespace knoll
