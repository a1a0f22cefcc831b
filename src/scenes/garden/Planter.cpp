#include "engine/World.h"
#include "engine/input/Target.h"
#include "engine/physics/Body.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/SpriteRenderer.h"
#include "garden/PlantTree.h"
#include "scenes/garden/Garden.h"

namespace knoll {
namespace {

// The planter tests the ground at a point, so its trigger is small.
constexpr glm::vec2 kPointSize{0.15f, 0.15f};
constexpr float kGhostAlpha = 0.85f;
// The ghost is drawn over everything of its layer while it is carried.
constexpr int kGhostOrder = 30000;

void Sensor(Object& object) {
  object.Add<Body>(BodyKind::Kinematic);
  object.Add<BoxCollider>(kPointSize).SetTrigger(true);
}

}  // namespace

Object& BuildPlanter(World& world) {
  Object& ghost = world.Create("PlantTree_alongTouch");
  auto& look = ghost.Add<SpriteRenderer>();
  look.SetSprite("Garden/littletree");
  look.color = Color::White().WithAlpha(kGhostAlpha);
  look.SetSortingLayer(SortingLayer::Hill);
  look.sortingOrder = kGhostOrder;
  Sensor(ghost);
  ghost.Add<PlantTree_alongTouch>();
  ghost.Add<Target>("seed-ghost");
  ghost.SetActive(false);

  Object& planter = world.Create("PlantTree");
  planter.Add<SpriteRenderer>().SetSprite("Garden/littletree");
  Sensor(planter);
  planter.Add<PlantTree>().sampleTree_alongTouch = &ghost;
  return planter;
}

}  // namespace knoll
