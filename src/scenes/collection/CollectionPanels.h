#pragma once

#include <string>

#include <glm/glm.hpp>

namespace knoll {

class Object;
class UiText;
class World;

/// The new-cards panel, hidden until cards arrive. Returns the panel.
Object& BuildNewCardPanel(World& world, Object& canvas);
/// The hour panel, hidden until its button opens it. Returns the panel.
Object& BuildHourPanel(World& world, Object& canvas);
/// The deck viewer with its question panel, hidden until the house menu opens it. Returns the panel.
Object& BuildDeckPanel(World& world, Object& canvas);
/// The weekend challenge's panel and its entry button, on the deck. The panel is hidden until the button
/// opens it.
void BuildChallenge(World& world, Object& deck);

}  // namespace knoll
