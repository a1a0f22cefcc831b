/*
 * Builds the identity check: a real-name window, a healthy-play notice and a line of tips under
 * one root, with HealthyGameControl on that root. The builders create the widgets and store
 * pointers to them in the control, which is added first for that reason. The window, the notice
 * and the tip line start hidden, so nothing of them shows until something switches them on. The
 * publishing line has a canvas of its own and starts visible.
 */
#include "scenes/account/IdentityWindow.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Widgets.h"
#include "scenes/account/AccountParts.h"
#include "scenes/panels/PanelParts.h"
#include "server/HealthyGameControl.h"

namespace knoll {
namespace {

constexpr glm::vec2 kWindow{1060, 1500};
constexpr glm::vec2 kFieldSize{820, 130};
constexpr glm::vec2 kWide{620, 150};
/// The longest text an ID number field takes.
constexpr int kNumberLength = 18;
// The longest name the field takes, counted as the number's limit is, by the field itself.
constexpr int kNameLength = 30;

// Builds the window hidden and gives the control its fields, tip line and buttons. Neither button
// gets a click here; they are only handed over.
void BuildCheckWindow(World& world, Object& root, HealthyGameControl& control) {
  Object& window = widgets::Panel(world, root, "checkWindow", "Panels/paper", {0, 0}, kWindow);
  panel::Label(world, window, "s-id-title", {0, 600}, {900, 130}, 72);
  UiText& explain = panel::Label(world, window, "s-id-explain", {0, 380}, {920, 300}, 44);
  // Lets a long explanation run past its box of 300 in height.
  explain.overflow = true;
  panel::Label(world, window, "s-id-name", {-260, 175}, {300, 80}, 42).align = TextAlign::Left;
  control.realName = &account::Field(world, window, "id-name", "s-id-name-hint", {0, 90}, kFieldSize);
  control.realName->characterLimit = kNameLength;
  panel::Label(world, window, "s-id-number", {-260, -55}, {300, 80}, 42).align = TextAlign::Left;
  control.cardID = &account::Field(world, window, "id-number", "s-id-number-hint", {0, -140}, kFieldSize);
  control.cardID->characterLimit = kNumberLength;
  control.window_tip = &widgets::Lettering(world, window, "window_tip", {0, -290}, {900, 110}, 44);
  control.b_check = &panel::TextButton(world, window, "id-submit", "b-id-submit", {0, -450}, kWide);
  UiButton& trial = panel::TextButton(world, window, "id-trial", "b-id-trial", {0, -620}, kWide);
  // Only the button's own object is hidden, so it can be offered apart from the rest of the
  // window.
  trial.object().SetActive(false);
  control.b_trial = &trial;
  window.SetActive(false);
  control.checkWindow = &window;
}

// Lies at the same centre as the check window, and is built after it so that it comes out on top.
void BuildHealthyNotice(World& world, Object& root, HealthyGameControl& control) {
  Object& notice = widgets::Panel(world, root, "youthWarning", "Panels/paper", {0, 0}, {1000, 900});
  UiText& words = panel::Label(world, notice, "s-healthy-notice", {0, 90}, {880, 560}, 44);
  words.overflow = true;
  UiButton& ok = panel::TextButton(world, notice, "healthy-ok", "b-ok", {0, -330}, {420, 140});
  // The button closes the notice by itself and is also given to the control, so a press can have a
  // second effect beyond hiding the notice.
  panel::Hides(ok, notice);
  control.b_quit = &ok;
  notice.SetActive(false);
  control.youthWarning = &notice;
}

}  // namespace

Object& BuildIdentityWindow(World& world) {
  Object& root = world.Create("HealthyGameControl");
  root.Add<Canvas>().sortOrder = canvas_order::kIdentity;
  HealthyGameControl& control = root.Add<HealthyGameControl>();

  // The publishing notice belongs to the start scene alone, so it is not kept with the check.
  Object& isbnCanvas = world.Create("isbn-canvas");
  isbnCanvas.Add<Canvas>().sortOrder = canvas_order::kIdentity;
  Object& isbn = widgets::Node(world, isbnCanvas, "isbn", {0, -1250}, {1100, 120});
  UiText& isbnText = panel::Label(world, isbn, "s-isbn", {0, 0}, {1100, 120}, 30);
  isbnText.color = widgets::kInk.WithAlpha(0.7f);
  // The control holds this line although it hangs under another root, so hiding the check's root
  // does not hide it.
  control.isbn = &isbn;

  // Order matters for what covers what: later children lie over earlier ones, so the tip line
  // built last stays readable over both windows.
  BuildCheckWindow(world, root, control);
  BuildHealthyNotice(world, root, control);

  // The notice line of the limits, at the top of the screen, over whatever the hill shows.
  Object& tipPlate = widgets::Picture(world, root, "healthy-tip", "Panels/toast", {0, 1120}, {1150, 300});
  UiText& tip = widgets::Lettering(world, tipPlate, "text", {0, 0}, {1080, 260}, 40);
  tip.color = panel::kCream;
  tip.overflow = true;
  // The plate is hidden, not the text on it. The control is given the text alone, so showing a tip
  // means switching on the text's parent.
  tipPlate.SetActive(false);
  control.tip = &tip;
  return root;
}

}  // namespace knoll
