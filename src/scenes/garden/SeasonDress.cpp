#include <fmt/format.h>

#include "engine/World.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/SeasonColor.h"
#include "garden/SeasonLooks.h"
#include "garden/SeasonSprite.h"
#include "garden/SummerGrass.h"
#include "garden/Tree_SeasonSprite.h"
#include "scenes/garden/Garden.h"
#include "sky/NightTeinte.h"

namespace knoll {
namespace {

constexpr int kGrassPictures = 3;
// The grass lies in front of the shadow and behind the trunk.
constexpr int kGrassOrder = -1;
// The far ridges in the air of each season: fresh in spring, deep in summer, hazy gold in autumn, cold in
// winter.
constexpr Color kRidgeSeasons[] = {
    {0.93f, 1, 0.94f, 1}, {0.84f, 0.96f, 0.88f, 1}, {1, 0.94f, 0.84f, 1}, {0.93f, 0.95f, 1, 1}};

Sprite Picture(World& world, const std::string& path) {
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture(path, world.SceneId()) : Sprite{};
}

}  // namespace

void DressTreeForSeason(World& world, Object& tree, Tree species) {
  tree.Add<Tree_SeasonSprite>().mySpicies = species;
  Object* root = tree.FindChild("rootPosition");
  if (!root) return;
  Object& grass = world.Create("grass", root);
  auto& sprite = grass.Add<SpriteRenderer>();
  sprite.sortingOrder = kGrassOrder;
  sprite.SetEnabled(false);
  grass.Add<NightTeinte>().color = kMoonlitLand;
  auto& summer = grass.Add<SummerGrass>();
  for (int i = 1; i <= kGrassPictures; ++i)
    summer.grass.push_back(Picture(world, fmt::format("Garden/grass{}", i)));
}

void TakeSeasonPictures(Object& piece, const std::string& path) {
  auto& seasonal = piece.Add<SeasonSprite>();
  for (Season season : {Season::spring, Season::summer, Season::autume, Season::winter})
    seasonal.FourSeasonsFromSpring.push_back(fmt::format(fmt::runtime(path), TreeSeasonFolder(season)));
}

void TintRidgeForSeason(Object& ridge) {
  auto& tint = ridge.Add<SeasonColor>();
  tint.FourSeasonsFromSpring.assign(std::begin(kRidgeSeasons), std::end(kRidgeSeasons));
}

}  // namespace knoll
