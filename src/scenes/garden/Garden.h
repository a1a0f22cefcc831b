#pragma once

#include "garden/Tree.h"

namespace knoll {

class Object;
class World;

/// Everything the garden adds to the hill: its masters, the ground areas, the planter, the seed bag and its
/// panel, and the templates of the seedling and the grown trees.
void BuildGarden(World& world);

// The pieces, each in its own file.
void RegisterTreeTemplates(World& world);
/// A grown tree of a species: its picture, its tap area, root point, shadow, marker and outline.
Object& BuildGrownTree(World& world, Tree species);
void RegisterFlowerTemplates(World& world);
void RegisterMoonTreeTemplate(World& world);
/// The flower sow button and the mushroom window, on the objects page of the seed bag, and the mushrooms'
/// sowing area.
void BuildFlowerButtons(World& world, Object& seeds);
/// The magic shop's button on the hill and its panel.
void BuildMagicShop(World& world, Object& canvas);
void BuildGardenGround(World& world);
/// The planter and its ghost; returns the planter.
Object& BuildPlanter(World& world);
/// The seed-bag button and the seed panel on the hill's canvas.
void BuildSeedPanel(World& world, Object& canvas, Object& planter);
/// The column of what the player holds: the light bottle of the hour, songs, hearts and water.
void BuildObjectCounts(World& world, Object& canvas);

}  // namespace knoll
