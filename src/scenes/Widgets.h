#pragma once

#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace knoll {

class Object;
class UiButton;
class UiInputField;
class UiRect;
class UiText;
class World;

/// The small builders every panel of the scenes uses. Positions and sizes are in pixels of the reference
/// canvas (1242 by 2688), measured from the parent's centre unless an anchor says otherwise.
namespace widgets {

/// Paper, ink and the lettering of the game.
inline constexpr Color kInk = Color::Hex(0x4a3826);
inline constexpr Color kPaper = Color::Hex(0xf3ead8);
inline constexpr float kBodySize = 54;
inline constexpr float kTitleSize = 96;

/// A canvas over the whole screen, drawn over those of lower `order` (CanvasOrder.h).
Object& ScreenCanvas(World& world, const std::string& name, int order);
Object& Node(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size);
/// A rectangle that fills its parent.
Object& Fill(World& world, Object& parent, const std::string& name);
/// A picture; its size is the picture's own when `size` is zero.
Object& Picture(World& world, Object& parent, const std::string& name, std::string_view path, glm::vec2 at,
                glm::vec2 size = {0, 0});
/// A picture that takes the presses that land on it, so nothing below it is reached: a panel.
Object& Panel(World& world, Object& parent, const std::string& name, std::string_view path, glm::vec2 at,
              glm::vec2 size);
/// A text in ink that the code letters, centred both ways in its box.
UiText& Lettering(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                  float fontSize);
/// A text from the menu table, in the language of the run.
UiText& MenuText(World& world, Object& parent, const std::string& name, const std::string& key, glm::vec2 at,
                 glm::vec2 size, float fontSize = kBodySize);
/// A pictured or lettered button that a finger can reach under `target`.
UiButton& Button(World& world, Object& parent, const std::string& target, std::string_view picture,
                 glm::vec2 at, glm::vec2 size);
/// A field to type in on a plain `paper` colour: its typed text fills `inner`, centred in the field, in ink
/// at `fontSize`. The caller sets the field's lines, limit, placeholder and the name a finger reaches it by.
UiInputField& TypingField(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
                          glm::vec2 inner, Color paper, float fontSize = kBodySize);
/// How a field on tinted paper letters what is typed and its hint: the text fills `inner`, centred in the
/// field, at `fontSize`, standing at the top or the middle; the hint is drawn in `hintColour`.
struct PaperFieldLook {
  glm::vec2 inner;
  float fontSize = kBodySize;
  Color hintColour = kInk.WithAlpha(0.45f);
  bool multiLine = false;
};
/// A field to type in on a sheet of paper a shade darker than the panel it lies on, reached by a finger under
/// `target`; while it is empty it shows the menu text `hintKey` (none when the key is empty).
UiInputField& PaperField(World& world, Object& parent, const std::string& target, const std::string& hintKey,
                         glm::vec2 at, glm::vec2 size, const PaperFieldLook& look);
/// A paper button with a text from the menu table.
UiButton& TextButton(World& world, Object& parent, const std::string& target, const std::string& key,
                     glm::vec2 at, glm::vec2 size);

}  // namespace widgets
}  // namespace knoll
