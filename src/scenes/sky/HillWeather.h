#pragma once

namespace knoll {

class Object;
class World;

/// The hill's weather: the rainy and cloudy days with their clouds, veils and drop pools, the cloud ground
/// of the fly trees, the rainbow, the passing shower, the snow that lies on the land, and the weather's
/// sounds. Returns its root.
Object& BuildWeather(World& world, Object& land);

}  // namespace knoll
