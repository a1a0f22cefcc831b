#pragma once

#include <string>

#include <glm/glm.hpp>

namespace knoll {

class Object;
class UiInputField;
class UiText;
class World;

namespace account {

/// A field the player types into, under a name a finger can reach; its child "Placeholder" shows a menu
/// text while it is empty.
UiInputField& Field(World& world, Object& parent, const std::string& target,
                    const std::string& placeholderKey, glm::vec2 at, glm::vec2 size);

/// A line of centred text in ink that the panel sets itself.
UiText& Line(World& world, Object& parent, const std::string& name, glm::vec2 at, glm::vec2 size,
             float fontSize);

}  // namespace account
}  // namespace knoll
