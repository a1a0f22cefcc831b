#pragma once

namespace knoll {

class Object;
class World;

/// The scenery of the hill's land: the far ridges in parallax, the night tint of every piece of land, the
/// festival picture and the tap of the house (its child "houseMiddle"), and the windmill's turning sails.
/// Returns the ridges' root.
Object& BuildScenery(World& world, Object& land);

}  // namespace knoll
