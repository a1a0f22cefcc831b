#include "scenes/garden/Garden.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedMaster.h"
#include "garden/TreeMaster.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Toast.h"

namespace knoll {
namespace {}  // namespace

void BuildGarden(World& world) {
  RegisterTreeTemplates(world);
  RegisterBubbleTemplates(world);
  RegisterStarTreeTemplates(world);
  Object& masters = world.Create("Garden");
  masters.Add<ObjectsMaster>();
  masters.Add<SeedMaster>();
  masters.Add<TreeMaster>();
  BuildBubbleSaver(masters);
  // Fly trees of the hill stand here on cloudy days.
  world.Create("Skytree");
  BuildGardenGround(world);
  Object& planter = BuildPlanter(world);
  Object& canvas = world.Create("GardenCanvas");
  canvas.Add<Canvas>().sortOrder = canvas_order::kGarden;
  BuildSeedPanel(world, canvas, planter);
  BuildStarTreeParts(world, canvas, masters);
  // The garden's messages: lengthenings, full bird songs.
  BuildToast(world);
}

}  // namespace knoll
