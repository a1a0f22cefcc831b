#include <vector>

#include "engine/World.h"
#include "engine/physics/PolygonCollider.h"
#include "engine/render/SortingLayer.h"
#include "garden/FlyTreeArea.h"
#include "garden/Ground.h"
#include "scenes/garden/Garden.h"

namespace knoll {
namespace {

using Outline = std::vector<glm::vec2>;

// The grass of the hill, from the ridge line at its top down to the river's near bank, clear of the
// waterfall. Its top stays below the height where trees fly.
const Outline kUpperHill = {{-7.5f, 1.2f},   {-5.15f, 2.15f}, {-3.3f, 3.75f}, {-1.65f, 4.7f}, {0.5f, 3.5f},
                            {2.1f, 2.15f},   {2.55f, 1.0f},   {2.6f, -2.5f},  {1.9f, -2.75f}, {0.2f, -3.85f},
                            {-1.4f, -4.95f}, {-3.5f, -6.15f}, {-7.5f, -7.05f}};
// The meadow beyond the river, down to the bottom of the view.
const Outline kMeadow = {{-7.5f, -9.35f}, {-3.3f, -7.95f}, {-0.6f, -6.75f}, {1.85f, -5.4f},
                         {4.8f, -4.2f},   {8.5f, -3.9f},   {8.5f, -10.6f},  {-7.5f, -10.6f}};
// The grassy top of the rock, above the cliff's face.
const Outline kRockTop = {{3.2f, 2.3f}, {3.2f, 3.3f}, {5.0f, 3.42f}, {8.5f, 3.42f}, {8.5f, 2.3f}};
// The river from the waterfall's pool to the left edge, with a margin on both banks.
const Outline kRiver = {{3.0f, -2.6f},   {2.1f, -2.85f},  {0.2f, -4.05f},  {-1.4f, -5.15f},
                        {-3.5f, -6.35f}, {-7.5f, -7.25f}, {-7.5f, -9.15f}, {-3.3f, -7.75f},
                        {-0.6f, -6.55f}, {1.85f, -5.2f},  {4.8f, -4.0f},   {4.6f, -3.2f}};
// The sky over the hill where fly trees stand on cloudy days, above the height where trees fly.
const Outline kCloudyGround = {{-6.5f, 4.95f}, {3.5f, 4.95f}, {3.5f, 8.0f}, {-6.5f, 8.0f}};
// Where nothing may be planted: the house and its yard, the windmill, and the path up the hill.
const Outline kHouse = {{-3.45f, -2.85f}, {-0.7f, -2.85f}, {-0.7f, -0.95f}, {-3.45f, -0.95f}};
const Outline kWindmill = {{-5.0f, 0.5f}, {-3.35f, 0.5f}, {-3.35f, 2.8f}, {-5.0f, 2.8f}};
const Outline kPath = {{-2.05f, -1.2f}, {-1.4f, -1.2f},  {-2.45f, 0.2f},  {-2.6f, 1.14f},
                       {-2.0f, 2.55f},  {-1.65f, 3.49f}, {-1.2f, 4.9f},   {-1.8f, 4.9f},
                       {-2.3f, 3.49f},  {-2.65f, 2.55f}, {-3.25f, 1.14f}, {-3.1f, 0.2f}};

Object& Area(World& world, Object& parent, const char* name, GroundKind kind, SortingLayer layer,
             const Outline& outline) {
  Object& area = world.Create(name, &parent);
  area.Add<PolygonCollider>(outline).SetTrigger(true);
  area.Add<Ground>(kind, static_cast<int>(layer));
  return area;
}

}  // namespace

void BuildGardenGround(World& world) {
  Object& ground = world.Create("Ground");
  Area(world, ground, "Earth", GroundKind::Earth, SortingLayer::Hill, kUpperHill);
  Area(world, ground, "Earth", GroundKind::Earth, SortingLayer::Hill, kMeadow);
  Area(world, ground, "Earth", GroundKind::Earth, SortingLayer::Rock, kRockTop);
  Area(world, ground, "Skyground", GroundKind::Untagged, SortingLayer::Hill, kCloudyGround)
      .Add<FlyTreeArea>();
  Area(world, ground, "River", GroundKind::River, SortingLayer::WaterFall, kRiver);
  Area(world, ground, "Root", GroundKind::Root, SortingLayer::Hill, kHouse);
  Area(world, ground, "Root", GroundKind::Root, SortingLayer::Hill, kWindmill);
  Area(world, ground, "Root", GroundKind::Root, SortingLayer::Hill, kPath);
}

}  // namespace knoll
