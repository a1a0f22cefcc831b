#pragma once

#include <string>

#include <glm/glm.hpp>

namespace knoll {

class Object;
class UiInputField;
class UiText;
class World;

namespace account {

/// A field the player types into on tinted paper, under a name a finger can reach; it shows a menu text
/// while it is empty.
UiInputField& Field(World& world, Object& parent, const std::string& target,
                    const std::string& placeholderKey, glm::vec2 at, glm::vec2 size);

}  // namespace account
}  // namespace knoll
