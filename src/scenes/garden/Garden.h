#pragma once

namespace knoll {

class Object;
class World;

/// Everything the garden adds to the hill: its masters, the ground areas, the planter, the seed bag and its
/// panel, and the templates of the seedling and the grown trees.
void BuildGarden(World& world);

// The pieces, each in its own file.
void RegisterTreeTemplates(World& world);
void BuildGardenGround(World& world);
/// The planter and its ghost; returns the planter.
Object& BuildPlanter(World& world);
/// The seed-bag button and the seed panel on the hill's canvas.
void BuildSeedPanel(World& world, Object& canvas, Object& planter);
/// The column of what the player holds: the light bottle of the hour, songs, hearts and water.
void BuildObjectCounts(World& world, Object& canvas);

}  // namespace knoll
