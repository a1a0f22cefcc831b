#pragma once

#include <string>

#include "engine/render/Sprite.h"
#include "garden/Tree.h"

namespace knoll {

class Object;
class World;

/// Everything the garden adds to the hill: its masters, the ground areas, the planter, the seed bag and its
/// panel, and the templates of the seedling and the grown trees.
void BuildGarden(World& world);

inline constexpr const char* kSongPopTemplate = "Garden/songPop";
inline constexpr const char* kHeartPopTemplate = "Garden/heartPop";

// The pieces, each in its own file.
/// The children every tree expects: its root point with the shadow and the revered-tree marker, and its
/// outline.
void TreeParts(World& world, Object& tree, const Sprite& look, float height);
/// The star tree, its bells, the wish input and the label that shows the wish.
void RegisterStarTreeTemplates(World& world);
/// The label of the wish, on the garden's canvas; the bells hang from the garden's masters.
void BuildStarTreeParts(World& world, Object& canvas, Object& masters);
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
/// The song and heart bubbles that grown trees offer.
void RegisterBubbleTemplates(World& world);
/// A grown tree's picture of the season and its summer grass.
void DressTreeForSeason(World& world, Object& tree, Tree species);
/// The land piece takes its season's picture; `path` holds "{}" where the season's folder goes.
void TakeSeasonPictures(Object& piece, const std::string& path);
/// A far ridge takes the colour of the season's air.
void TintRidgeForSeason(Object& ridge);
/// The hill's deferred save of collected songs, on the garden's masters.
void BuildBubbleSaver(Object& masters);
void BuildGardenGround(World& world);
/// The planter and its ghost; returns the planter.
Object& BuildPlanter(World& world);
/// The seed-bag button and the seed panel on the hill's canvas.
void BuildSeedPanel(World& world, Object& canvas, Object& planter);
/// The column of what the player holds: the light bottle of the hour, songs, hearts and water. Returns the
/// bottle that shows a moment when a light is gained.
Object& BuildObjectCounts(World& world, Object& canvas);

}  // namespace knoll
