#pragma once

namespace knoll {

class Object;
class World;

/// The new-cards panel, hidden until cards arrive. Returns the panel.
Object& BuildNewCardPanel(World& world, Object& canvas);
/// The hour panel, hidden until its button opens it. Returns the panel.
Object& BuildHourPanel(World& world, Object& canvas);

}  // namespace knoll
