#pragma once

namespace knoll {

class Object;
class World;

/// The hill's sky on the backdrop: the day sky, the two night veils, the stars, the glow of sunrise and
/// sunset, the clouds that burn with it, and the day and night that switch them. Returns its root.
Object& BuildSky(World& world);

}  // namespace knoll
