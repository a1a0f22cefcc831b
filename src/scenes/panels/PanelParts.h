#pragma once

#include "scenes/ButtonAction.h"

#include <functional>
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Color.h"
#include "scenes/Widgets.h"

namespace knoll {

class UiButton;
class UiText;

/// What the hill's panels add to the common builders, in canvas pixels of the reference canvas.
namespace panel {

/// The lettering on cloth and wood.
inline constexpr Color kCream = Color{0.99f, 0.96f, 0.89f, 1};

/// A menu text in the language of the run, in a colour.
UiText& Label(World& world, Object& parent, const std::string& key, glm::vec2 position, glm::vec2 size,
              float fontSize, Color colour = widgets::kInk);
/// A pill of cloth with a menu text on it, tinted.
UiButton& TextButton(World& world, Object& parent, const std::string& target, const std::string& key,
                     glm::vec2 position, glm::vec2 size, Color tint = Color{1, 1, 1, 1});

/// The button hides the panel.
void Hides(UiButton& button, Object& panel);

/// A hidden panel over a veil that dims the hill, takes every tap meant for it and holds the camera still; a
/// closable one is closed by the back key.
Object& Modal(World& world, Object& canvas, const std::string& name, bool closable = true);

}  // namespace panel
}  // namespace knoll
