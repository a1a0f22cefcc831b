/*
 * Builds the two panels that lead out of the game and hands them to QuitGame. Both start hidden
 * and nothing here shows them. The first offers staying or leaving, the second only leaving, and
 * both leave buttons end in the same Quit call.
 */
#include "scenes/panels/QuitPanel.h"

#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"
#include "shell/QuitGame.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaper{900, 620};
constexpr glm::vec2 kQuestion{760, 260};
constexpr glm::vec2 kChoice{360, 120};
constexpr Color kLeaveTint{0.95f, 0.82f, 0.74f, 1};

void Leaves(UiButton& button, QuitGame& quit) {
  OnClick(button, [game = Ref<QuitGame>(&quit)] {
    if (game) game->Quit();
  });
}

}  // namespace

void BuildQuitPanels(World& world, Object& canvas, QuitGame& quit) {
  Object& ask = panel::Modal(world, canvas, "quit-panel");
  Object& paper = widgets::Panel(world, ask, "paper", "Panels/paper", {0, 0}, kPaper);
  panel::Label(world, paper, "s-quit-ask", {0, 110}, kQuestion, 60);
  // Staying only hides the question; QuitGame is not told.
  panel::Hides(panel::TextButton(world, paper, "quit-stay", "b-stay", {-200, -170}, kChoice), ask);
  Leaves(panel::TextButton(world, paper, "quit-leave", "b-quit", {200, -170}, kChoice, kLeaveTint), quit);
  quit.quitPanel = &ask;

  // A new day ends the day's play: this panel has only the way out.
  Object& newDay = panel::Modal(world, canvas, "newday-panel", false);
  // Modal was told this panel is not closable, so it has no back-key handler, and no button here
  // hides it.
  Object& sheet = widgets::Panel(world, newDay, "paper", "Panels/paper", {0, 0}, kPaper);
  UiText& text = panel::Label(world, sheet, "s-newday-quit", {0, 90}, kQuestion, 52);
  text.overflow = true;
  Leaves(panel::TextButton(world, sheet, "newday-leave", "b-quit", {0, -190}, kChoice, kLeaveTint), quit);
  quit.forceQuitPanel = &newDay;
}

}  // namespace knoll
