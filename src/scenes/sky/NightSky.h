#pragma once

namespace knoll {

class Object;
class World;

/// The northern sky of the hill at night: the turning star field with the constellations of the star game
/// inside it, faded in by the night. Returns the field's picture, which the night shows and hides.
Object& BuildStarField(World& world, Object& sky);

/// The sky sign, which takes the lights used on the sky while the seed panel is open.
void BuildSkySign(World& world);

/// The animals of the hill: the flock, the fireflies and the fish of the pool, and the template of the
/// butterflies that the flowers send out ("Animals/Papillon").
void BuildWildlife(World& world);

/// The notebook of the constellations, opened from the house menu.
void BuildStarBook(World& world, Object& houseMenu);

}  // namespace knoll
