/*
 * Puts together the account panel and hands its parts to UserInfoMaster, which sits on the paper
 * and receives the clicks. Two views share one place on the paper, with the request board and the
 * id card built over them and hidden at first. Each builder both creates its widgets and stores
 * pointers to them in the master, so the master has to exist before any of them runs. The cloud
 * save's objects are built next to the panel and not inside it.
 */
#include "scenes/account/AccountPanel.h"

#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/account/AccountParts.h"
#include "scenes/panels/PanelParts.h"
#include "server/CloudController.h"
#include "server/DownLoad.h"
#include "server/ShowUserId.h"
#include "server/Upload.h"
#include "server/UserInfoMaster.h"

namespace knoll {
namespace {

// A size, not the colour that has the same name in widgets.
constexpr glm::vec2 kPaper{1100, 1800};
constexpr glm::vec2 kWide{720, 140};
constexpr glm::vec2 kHalf{440, 130};
constexpr glm::vec2 kFieldSize{840, 130};
constexpr glm::vec2 kClose{130, 130};
constexpr Color kQuietTint{0.86f, 0.9f, 0.84f, 1};

/// A button of the panel that calls one of its handlers.
void Calls(UiButton& button, UserInfoMaster& panel, void (UserInfoMaster::*handler)()) {
  // The click keeps a Ref and tests it before the call, so a press does nothing once the Ref is
  // empty. The handler is a member pointer, which lets one helper serve all the plain buttons
  // here.
  OnClick(button, [master = Ref<UserInfoMaster>(&panel), handler] {
    if (master) (master.get()->*handler)();
  });
}

/// The view offered without an e-mail account: log in, bind an e-mail, or show the anonymous account.
Object& BuildLoginView(World& world, Object& paper, UserInfoMaster& panel) {
  // Same place and size as the view of a synced account, so the two are meant to be shown in turn.
  Object& view = widgets::Node(world, paper, "log_in", {0, 260}, {1000, 560});
  Calls(panel::TextButton(world, view, "account-login", "b-login", {0, 190}, kWide), panel,
        &UserInfoMaster::Login);
  Calls(panel::TextButton(world, view, "account-register", "b-register", {0, 20}, kWide), panel,
        &UserInfoMaster::RegisterEmail);
  // No click is set here because the card it opens is not built yet. BuildAccountPanel finds the
  // button by the name "account-id", so the two names must stay the same.
  panel::TextButton(world, view, "account-id", "b-account-id", {0, -150}, kWide, kQuietTint);
  return view;
}

/// The view of a synced e-mail account: when it last went up, and the ways to change or leave it.
Object& BuildSyncedView(World& world, Object& paper, UserInfoMaster& panel) {
  Object& view = widgets::Node(world, paper, "normalCloud", {0, 260}, {1000, 560});
  panel.syncText = &widgets::Lettering(world, view, "syncText", {0, 170}, {900, 200}, 48);
  Calls(panel::TextButton(world, view, "account-password", "b-change-pwd", {0, 0}, kWide), panel,
        &UserInfoMaster::ResetPwd);
  Calls(panel::TextButton(world, view, "account-logout", "b-logout", {0, -170}, kWide, kQuietTint), panel,
        &UserInfoMaster::Logout);
  // Hidden at first, which leaves the log-in view as the one on show.
  view.SetActive(false);
  return view;
}

/// The board: two fields and a submit button whose meaning follows the mode.
Object& BuildBoard(World& world, Object& paper, UserInfoMaster& panel) {
  Object& board = widgets::Panel(world, paper, "board_wiindow", "Panels/paper", {0, 150}, {1040, 1100});
  panel.tip = &widgets::Lettering(world, board, "tip", {0, 380}, {880, 200}, 46);
  panel.userName = &account::Field(world, board, "account-field1", "c-input-email", {0, 200}, kFieldSize);
  panel.pwd_captcha = &account::Field(world, board, "account-field2", "c-input-pwd", {0, 40}, kFieldSize);
  // Set after Field returns, since Field has no parameter for the kind of content.
  panel.pwd_captcha->content = UiInputField::Content::Password;
  UiButton& submit = panel::TextButton(world, board, "account-submit", "b-submit", {0, -140}, kWide);
  // Submit is only handed over and gets no handler here, unlike the buttons below, which are wired
  // through Calls.
  panel.b_submit = &submit;
  Calls(panel::TextButton(world, board, "account-forget", "b-forget-pwd", {-230, -320}, kHalf, kQuietTint),
        panel, &UserInfoMaster::ForgetPwd);
  Calls(panel::TextButton(world, board, "account-cancel", "b-cancel", {230, -320}, kHalf, kQuietTint), panel,
        &UserInfoMaster::Cancel);
  Calls(widgets::Button(world, board, "account-board-close", "Buttons/close", {440, 470}, kClose), panel,
        &UserInfoMaster::CloseBoard);
  board.SetActive(false);
  return board;
}

/// The card of the anonymous account: its id and key, and a field to copy them from.
Object& BuildIdCard(World& world, Object& paper) {
  Object& card = widgets::Panel(world, paper, "account-id-panel", "Panels/paper", {0, 180}, {1040, 900});
  panel::Label(world, card, "c-id-title", {0, 330}, {900, 120}, 56);
  // The component only gets its two text targets here; the id and key are not written by this
  // builder.
  ShowUserId& show = card.Add<ShowUserId>();
  UiText& text = widgets::Lettering(world, card, "id-text", {0, 110}, {940, 260}, 40);
  text.align = TextAlign::Left;
  show.text = &text;
  UiInputField& copy = account::Field(world, card, "account-copy", "", {0, -150}, {940, 200});
  // Set after the field is built, so it does not alter the alignment: Field asked for a single
  // line, and the text stays centred in height.
  copy.multiLine = true;
  // Field letters at 0.42 of the height, which would be 84 for a field 200 high; the id and key
  // need smaller letters to fit.
  copy.text->fontSize = 36;
  show.i_copy = &copy;
  panel::Label(world, card, "c-id-copy", {0, -330}, {900, 100}, 40);
  // Closes the card alone; the account panel under it stays open.
  panel::Hides(widgets::Button(world, card, "account-id-close", "Buttons/close", {440, 370}, kClose), card);
  card.SetActive(false);
  return card;
}

/// The gate, the upload and the download of the cloud save.
void BuildCloud(World& world, Object& canvas) {
  // A child of the canvas and not of the veil, so closing the panel does not switch the upload and
  // download off.
  Object& cloud = world.Create("cloud", &canvas);
  CloudController& gate = cloud.Add<CloudController>();
  gate.upload = &world.Create("upload", &cloud).Add<Upload>();
  gate.downLoad = &world.Create("download", &cloud).Add<DownLoad>();
}

}  // namespace

Object& BuildAccountPanel(World& world, Object& canvas) {
  BuildCloud(world, canvas);
  // The veil holds the whole panel and is what the caller gets back: showing or hiding it shows or
  // hides everything but the cloud objects.
  Object& veil = panel::Modal(world, canvas, "account-panel");
  Object& paper = widgets::Panel(world, veil, "paper", "Panels/paper", {0, 0}, kPaper);
  // Added before the views and the board, because their builders write into it.
  UserInfoMaster& panel = paper.Add<UserInfoMaster>();
  panel::Label(world, paper, "b-account", {0, 770}, {800, 120}, 72);
  UiText& shown = widgets::Lettering(world, paper, "email", {0, 640}, {960, 100}, 46);
  panel.email = &shown;

  Object& login = BuildLoginView(world, paper, panel);
  panel.log_in = &login;
  panel.normalCloud = &BuildSyncedView(world, paper, panel);
  // The board and the card lie over both views, so they come after them.
  panel.board_wiindow = &BuildBoard(world, paper, panel);
  Object& idCard = BuildIdCard(world, paper);
  // If the name is not found the button is left without a click and the card stays hidden; nothing
  // else depends on it.
  if (Object* show = login.FindChild("account-id"))
    OnClick(*show->Get<UiButton>(), [card = Ref<Object>(&idCard)] {
      if (card) card->SetActive(true);
    });

  panel::Label(world, paper, "c-command-hint", {0, -470}, {960, 100}, 40);
  panel.command_field = &account::Field(world, paper, "command", "c-command", {-140, -600}, {700, 130});
  UiButton& send = panel::TextButton(world, paper, "command-send", "b-send", {360, -600}, {240, 130});
  // Like the board's submit button, this one is passed on without a handler.
  panel.b_command_submit = &send;

  // Hides the veil, and with it the paper and any board or card still open on it.
  panel::Hides(widgets::Button(world, paper, "account-close", "Buttons/close", {490, 820}, kClose), veil);
  return veil;
}

}  // namespace knoll
