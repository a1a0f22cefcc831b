/*
 * Builds a sheet for typing words, adding them and clearing them, and the button on another paper
 * that opens it. The sheet hangs under a veil that starts hidden, and the Pbc_Creat on that veil
 * is handed the field, the two buttons and the text that shows the list. Clicks are bound here
 * only for opening and closing.
 */
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "neighbours/Pbc_Creat.h"
#include "scenes/ButtonAction.h"
#include "scenes/Widgets.h"
#include "scenes/neighbours/CommentPanels.h"
#include "scenes/neighbours/CommentTexts.h"
#include "scenes/panels/PanelParts.h"

namespace knoll {
namespace {

constexpr glm::vec2 kPaper{1000, 1080};
constexpr glm::vec2 kTitleAt{0, 410};
constexpr glm::vec2 kTitleSize{700, 110};
constexpr float kTitleFont = 58;
constexpr glm::vec2 kCloseAt{440, 480};
constexpr glm::vec2 kCloseSize{130, 130};
constexpr glm::vec2 kHintAt{0, 270};
constexpr glm::vec2 kHintSize{840, 150};
constexpr float kHintFont = 40;
constexpr glm::vec2 kFieldAt{0, 100};
constexpr glm::vec2 kFieldSize{840, 130};
constexpr int kMostCharacters = 20;
constexpr glm::vec2 kAddAt{-210, -60};
constexpr glm::vec2 kClearAt{210, -60};
constexpr glm::vec2 kWideButton{380, 120};
// The list runs from y -160 down to -460. The buttons above it end at -120 and the paper ends at
// -540, so a taller list has little room to grow.
constexpr glm::vec2 kListAt{0, -310};
constexpr glm::vec2 kListSize{840, 300};
constexpr glm::vec2 kOpenSize{130, 130};

}  // namespace

// The veil goes on the canvas while the opening button goes on the caller's paper, at a point
// measured in that paper's space.
void BuildWordListPanel(World& world, Object& canvas, Object& paper, glm::vec2 at) {
  Object& veil = panel::Modal(world, canvas, "words-panel");
  Object& sheet = widgets::Panel(world, veil, "paper", "Panels/paper", {0, 0}, kPaper);
  panel::Label(world, sheet, "w-title", kTitleAt, kTitleSize, kTitleFont);
  UiText& hint = panel::Label(world, sheet, "w-hint", kHintAt, kHintSize, kHintFont, comment_panel::kNameInk);
  hint.verticalAlign = VerticalAlign::Middle;
  UiInputField& field =
      comment_panel::Field(world, sheet, "words-field", "w-placeholder", kFieldAt, kFieldSize, false);
  field.characterLimit = kMostCharacters;
  Pbc_Creat& list = veil.Add<Pbc_Creat>();
  list.InputField = &field;
  list.submit = &panel::TextButton(world, sheet, "words-add", "w-add", kAddAt, kWideButton);
  list.clear = &panel::TextButton(world, sheet, "words-clear", "w-clear", kClearAt, kWideButton);
  UiText& shown = comment_panel::Words(world, sheet, "words-list", kListAt, kListSize, widgets::kBodySize);
  shown.align = TextAlign::Center;
  list.show = &shown;
  panel::Hides(widgets::Button(world, sheet, "words-close", "Buttons/close", kCloseAt, kCloseSize), veil);

  UiButton& open = widgets::Button(world, paper, "words", "Buttons/words", at, kOpenSize);
  // The click holds a Ref and tests it, so once the veil is gone the button does nothing.
  OnClick(open, [show = Ref<Object>(&veil)] {
    if (show) show->SetActive(true);
  });
}

}  // namespace knoll
