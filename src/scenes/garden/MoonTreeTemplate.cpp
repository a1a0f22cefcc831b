#include <fmt/format.h>

#include "engine/World.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/GardenTemplates.h"
#include "garden/MoonTree.h"
#include "scenes/garden/Garden.h"
#include "shell/SpriteAutoFade.h"

namespace knoll {
namespace {

constexpr int kPhases = 12;
// The moon circles the crown, behind the tree, wide enough to be seen round its edge.
constexpr glm::vec3 kMoonCentre{0.05f, 1.6f, 0};
constexpr float kMoonSize = 0.75f;
constexpr float kMoonCircle = 1.15f;
constexpr float kMoonFadeSpeed = 0.5f;

SpriteAutoFade& Fading(Object& object) {
  auto& fade = object.Add<SpriteAutoFade>();
  // The tree keeps running while it is faded away: its routines watch for the moon.
  fade.dontDisactive = true;
  fade.wait_beforeFadeOff = false;
  fade.fadeSpeed = kMoonFadeSpeed;
  return fade;
}

Object& BuildMoonTree(World& world) {
  Object& tree = BuildGrownTree(world, Tree::moonTree);
  Resources* resources = Resources::Of(world);
  auto picture = [&](const std::string& path) {
    return resources ? resources->Picture(path, world.SceneId()) : Sprite{};
  };
  Object& centre = world.Create("moonCentre", &tree);
  centre.SetLocalPosition(kMoonCentre);
  Object& moon = world.Create("moon", &centre);
  moon.SetLocalScale({kMoonSize, kMoonSize, 1});
  moon.Add<SpriteRenderer>(picture("Moon/phase06"));
  Fading(moon);
  Object& leaves = world.Create("leaves", &tree);
  leaves.Add<SpriteRenderer>(picture("MoonTree/leaves"));
  Fading(leaves);
  Fading(tree);

  auto& self = tree.Add<MoonTree>();
  self.leaf = &leaves;
  self.moonObj = &moon;
  self.radius = kMoonCircle;
  for (int i = 0; i < kPhases; ++i) self.moon.push_back(picture(fmt::format("Moon/phase{:02}", i)));
  return tree;
}

}  // namespace

void RegisterMoonTreeTemplate(World& world) {
  RegisterTemplate(world, "Trees/moonTree", BuildMoonTree);
}

}  // namespace knoll
