#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace knoll {

class Object;
class UiInputField;
class UiText;
class World;

/// What the comment panels share: a text of other players' words, and a field to type into.
namespace comment_panel {

inline constexpr Color kNameInk{0.55f, 0.42f, 0.3f, 1};
inline constexpr Color kFieldPaper{1, 1, 1, 0.55f};

/// A text that shows what it is given, wrapped, from its top.
UiText& Words(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
              float font);
/// A field the finger reaches by its name, with a placeholder from the menu table.
UiInputField& Field(World& world, Object& parent, const std::string& name, const std::string& placeholder,
                    glm::vec2 at, glm::vec2 size, bool multiLine);

}  // namespace comment_panel
}  // namespace knoll
