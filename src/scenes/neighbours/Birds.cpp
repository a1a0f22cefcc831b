/*
 * Builds the birds of a hill, each as a sprite with a touch box, hung under a stand object of its
 * own that marks the perch. Bird makes the parts they share, and the public builders place the
 * stand and the bird. The egret and the rock bird get their behaviour component here and are
 * returned as that component, while the path pigeon is returned as a plain object for the caller
 * to add its behaviour.
 */
#include "scenes/neighbours/Birds.h"

#include <string>

#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "neighbours/Egret.h"

namespace knoll {
namespace {

// The birds are drawn in the air over the land, at about the size of a small tree crown.
constexpr glm::vec2 kEgretTap{1.1f, 1.3f};
constexpr glm::vec2 kRockBirdTap{0.8f, 0.8f};
constexpr int kBirdOrder = 40;
// The pigeons wait on the path below the house.
constexpr glm::vec3 kPigeonPath{-0.9f, -3.6f, 0};
constexpr glm::vec2 kPigeonTap{0.9f, 0.9f};

Object& Bird(World& world, Object& perch, const std::string& name, const std::string& picture, glm::vec2 tap,
             const std::string& target) {
  Object& bird = world.Create(name, &perch);
  auto& sprite = bird.Add<SpriteRenderer>();
  sprite.SetSprite(picture);
  sprite.SetSortingLayer(SortingLayer::Air);
  sprite.sortingOrder = kBirdOrder;
  auto& box = bird.Add<BoxCollider>(tap);
  // A trigger registers touches without acting as a solid body.
  box.SetTrigger(true);
  // Raises the box by half its height so that it starts at the bird's origin and reaches up: the
  // egret's box, 1.3 high, is moved by 0.65 and covers 0 to 1.3.
  box.SetOffset({0, tap.y / 2});
  bird.Add<Target>(target);
  return bird;
}

}  // namespace

Egret& BuildEgret(World& world, glm::vec3 perch, glm::vec3 right, glm::vec3 left, bool backHome) {
  World::Batch batch(world);
  Object& stand = world.Create("egretPerch");
  stand.SetPosition(perch);
  Object& bird = Bird(world, stand, "Egret", "Cast/egret_stand", kEgretTap, "egret");
  // Set after the bird is parented, and with SetPosition rather than SetLocalPosition, so `right`
  // is a place in the world and not an offset from the perch.
  bird.SetPosition(right);
  Egret& egret = bird.Add<Egret>();
  egret.backHome = backHome;
  egret.left = left;
  return egret;
}

Object& BuildPathPigeon(World& world, const std::string& name, const std::string& target) {
  Object& stand = world.Create(name + "Path");
  stand.SetPosition(kPigeonPath);
  // The bird is not moved after it is made, so it stays where its stand is.
  return Bird(world, stand, name, "Cast/pigeon_stand", kPigeonTap, target);
}

Yelu& BuildRockBird(World& world, glm::vec3 rock, glm::vec3 right, glm::vec3 left) {
  World::Batch batch(world);
  Object& stand = world.Create("yeluRock");
  stand.SetPosition(rock);
  Object& bird = Bird(world, stand, "Yelu", "Cast/rockbird_stand", kRockBirdTap, "rock-bird");
  // The bird starts at `right`, away from the rock; the rock's own place is kept by its parent,
  // the stand.
  bird.SetPosition(right);
  Yelu& yelu = bird.Add<Yelu>();
  yelu.left = left;
  return yelu;
}

}  // namespace knoll
