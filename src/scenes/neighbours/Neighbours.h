#pragma once

namespace knoll {

class World;

/// What the home hill holds of the neighbours: the hill sharing, which lives for the run, the trip, and the
/// messenger egret that comes and goes by the house.
void BuildHomeNeighbours(World& world);

/// The "Neighbor" scene: a neighbour's hill on the same land and under the same sky as the own, with its
/// keeper's trees and name, the egret that flies home and the rock bird that flies on.
void BuildNeighborScene(World& world);

}  // namespace knoll
