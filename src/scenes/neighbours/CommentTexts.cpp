/*
 * Makes the two widgets the comment panels share: a plain text box and an input field with a
 * greyed hint. The field combines a typing field, a hint laid over the same inner area and a touch
 * target with the field's name.
 */
#include "scenes/neighbours/CommentTexts.h"

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiInputField.h"
#include "engine/ui/UiText.h"
#include "scenes/Widgets.h"
#include "scenes/panels/PanelParts.h"

namespace knoll::comment_panel {
namespace {

// Taken off the whole size, so half of it falls on each side: a field of 900 by 700 leaves 860 by
// 670 inside, with 20 at the sides and 15 above and below.
constexpr glm::vec2 kFieldMargin{40, 30};
constexpr float kPlaceholderAlpha = 0.45f;

}  // namespace

UiText& Words(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
              float font) {
  UiText& text = widgets::Node(world, parent, name, at, size).Add<UiText>();
  text.fontSize = font;
  text.color = widgets::kInk;
  return text;
}

UiInputField& Field(World& world, Object& parent, const std::string& name, const std::string& placeholder,
                    glm::vec2 at, glm::vec2 size, bool multiLine) {
  const glm::vec2 inner = size - kFieldMargin;
  UiInputField& input = widgets::TypingField(world, parent, name, at, size, inner, kFieldPaper);
  input.multiLine = multiLine;
  // One line is centred in its field; a field of several lines keeps the alignment the typing
  // field came with.
  if (!multiLine) input.text->verticalAlign = VerticalAlign::Middle;
  Object& field = input.object();
  UiText& hint = panel::Label(world, field, placeholder, {0, 0}, inner, widgets::kBodySize,
                              widgets::kInk.WithAlpha(kPlaceholderAlpha));
  // The hint is aligned to the left, and to the top in a field of several lines, so that it stands
  // where typing begins.
  hint.align = TextAlign::Left;
  if (multiLine) hint.verticalAlign = VerticalAlign::Top;
  input.placeholder = &hint;
  field.Add<Target>(name);
  return input;
}

}  // namespace knoll::comment_panel
