#include <iterator>
#include <string>

#include "engine/World.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenTemplates.h"
#include "garden/SeedLight.h"
#include "garden/Shadow.h"
#include "garden/Tree.h"
#include "garden/TreeCloud.h"
#include "garden/TreeSelf.h"
#include "scenes/garden/Garden.h"
#include "shell/SpriteAutoFade.h"
#include "sky/NightTeinte.h"

namespace knoll {
namespace {

constexpr const char* kSeedlingTemplate = "Garden/seedling";
// A glow a little larger than the tree, behind it, marks the chosen tree.
constexpr float kOutlineGrowth = 1.1f;
constexpr Color kOutlineColour{1, 0.93f, 0.55f, 0.9f};
constexpr float kShadowWidthShare = 0.7f;
constexpr float kMarkerAboveCrown = 0.25f;
// The crown takes taps across most of the picture's width.
constexpr float kTapWidthShare = 0.7f;
constexpr glm::vec2 kSeedlingTapSize{0.9f, 1.1f};
// The painted clouds under fly trees are a little narrower than a crown, so they are drawn about full size.
constexpr const char* kTreeClouds[] = {"Sky/treecloud1", "Sky/treecloud2"};
constexpr float kTreeCloudScaleMin = 0.9f, kTreeCloudScaleMax = 1.3f;
// The light over a seed just sown is drawn over everything near it, large enough to see from the whole hill.
constexpr int kSeedLightOrder = 29000;
constexpr float kSeedLightScale = 1.5f;

Sprite Picture(World& world, const std::string& path) {
  Resources* resources = Resources::Of(world);
  return resources ? resources->Picture(path, world.SceneId()) : Sprite{};
}

SpriteRenderer& Drawn(World& world, Object& object, const std::string& path, int order = 0) {
  auto& sprite = object.Add<SpriteRenderer>(Picture(world, path));
  sprite.sortingOrder = order;
  return sprite;
}

/// A tree darkens with the land at night, on the player's hill and on a neighbour's. The tree takes its night
/// colour from this tint when it is created, which within a template's batch is after the whole is built.
void TintForNight(Object& tree) {
  tree.Add<NightTeinte>().color = kMoonlitLand;
}

Object& BuildSeedling(World& world) {
  Object& tree = world.Create("seedling");
  const Sprite seed = Picture(world, "Garden/seed");
  tree.Add<SpriteRenderer>(seed);
  TintForNight(tree);
  auto& self = tree.Add<TreeSelf>();
  self.seed = seed;
  self.bud = Picture(world, "Garden/bud");
  self.littleTree = Picture(world, "Garden/littletree");
  tree.Add<BoxCollider>(kSeedlingTapSize).SetOffset({0, kSeedlingTapSize.y / 2});
  TreeParts(world, tree, self.littleTree, self.littleTree.SizeInUnits().y);
  return tree;
}

Object& BuildSeedLight(World& world) {
  Object& light = world.Create("seedLight");
  light.SetLocalScale({kSeedLightScale, kSeedLightScale, 1});
  Drawn(world, light, "Garden/seedLight", kSeedLightOrder);
  light.Add<SeedLight>();
  return light;
}

}  // namespace

Object& BuildGrownTree(World& world, Tree species) {
  const std::string name(TreeName(species));
  Object& tree = world.Create(name);
  const Sprite look = Picture(world, "Trees/" + name);
  tree.Add<SpriteRenderer>(look);
  auto& self = tree.Add<TreeSelf>();
  self.musicPop = kSongPopTemplate;
  self.fruitHeartPop = kHeartPopTemplate;
  const glm::vec2 size = look.SizeInUnits();
  tree.Add<BoxCollider>(glm::vec2(size.x * kTapWidthShare, size.y)).SetOffset({0, size.y / 2});
  TreeParts(world, tree, look, size.y);
  DressTreeForSeason(world, tree, species);
  return tree;
}

void TreeParts(World& world, Object& tree, const Sprite& look, float height) {
  Object& root = world.Create("rootPosition", &tree);
  Object& shadow = world.Create("Shadow", &root);
  SpriteRenderer& shade = Drawn(world, shadow, "Garden/shadow");
  // The hill has no masks, so the shadow draws everywhere.
  shadow.Add<Shadow>().visibleInsideMask = false;
  const float shadowWidth = shade.sprite.SizeInUnits().x;
  if (shadowWidth > 0) {
    const float s = look.SizeInUnits().x * kShadowWidthShare / shadowWidth;
    shadow.SetLocalScale({s, s, 1});
  }
  Object& marker = world.Create("sheshen", &root);
  marker.SetLocalPosition({0, height + kMarkerAboveCrown, 0});
  Drawn(world, marker, "Garden/sheshen", 2);
  marker.SetActive(false);

  // The cloud a fly tree stands on; every tree carries one, and it stays away unless it is needed.
  Object& cloud = world.Create("TreeCloud", &root);
  Drawn(world, cloud, kTreeClouds[0]);
  cloud.Add<SpriteAutoFade>().appearAtOnce = true;
  auto& carrier = cloud.Add<TreeCloud>();
  carrier.clouds.assign(std::begin(kTreeClouds), std::end(kTreeClouds));
  carrier.scale_min = kTreeCloudScaleMin;
  carrier.scale_max = kTreeCloudScaleMax;

  Object& outline = world.Create("Outline", &tree);
  outline.SetLocalScale({kOutlineGrowth, kOutlineGrowth, 1});
  auto& glow = outline.Add<SpriteRenderer>(look);
  glow.color = kOutlineColour;
  glow.sortingOrder = -1;
  outline.SetActive(false);
}

void RegisterTreeTemplates(World& world) {
  RegisterTemplate(world, kSeedlingTemplate, BuildSeedling);
  RegisterTemplate(world, "Garden/seedLight", BuildSeedLight);
  for (int value = kFirstSpecies; value <= kLastSpecies; ++value) {
    const Tree species = static_cast<Tree>(value);
    RegisterTemplate(world, "Trees/" + std::string(TreeName(species)), [species](World& w) -> Object& {
      // The tint comes after the season's dress, whose shade is the colour the tree takes
      // back at sunrise. The moon tree keeps its own light.
      Object& tree = BuildGrownTree(w, species);
      TintForNight(tree);
      return tree;
    });
  }
}

}  // namespace knoll
