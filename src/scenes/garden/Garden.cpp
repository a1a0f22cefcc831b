/*
 * Assembles the garden in one pass: templates first, then one object carrying the masters, then
 * the ground, the planter and the canvas pieces. The order matters because later steps are handed
 * what earlier ones return: the seed panel needs the planter, and the star tree parts need the
 * masters.
 */
#include "scenes/garden/Garden.h"

#include "engine/World.h"
#include "engine/ui/Canvas.h"
#include "garden/FlowerMaster.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedMaster.h"
#include "garden/SunFlower_Consume.h"
#include "garden/TreeMaster.h"
#include "scenes/CanvasOrder.h"
#include "scenes/Toast.h"

namespace knoll {
namespace {}  // namespace

void BuildGarden(World& world) {
  RegisterTreeTemplates(world);
  RegisterMoonTreeTemplate(world);
  RegisterFlowerTemplates(world);
  RegisterBubbleTemplates(world);
  RegisterStarTreeTemplates(world);
  Object& masters = world.Create("Garden");
  ObjectsMaster& objects = masters.Add<ObjectsMaster>();
  masters.Add<SeedMaster>();
  masters.Add<TreeMaster>();
  masters.Add<FlowerMaster>();
  masters.Add<SunFlower_Consume>();
  BuildBubbleSaver(masters);
  // Fly trees of the hill stand here on cloudy days.
  world.Create("Skytree");
  BuildGardenGround(world);
  Object& planter = BuildPlanter(world);
  Object& canvas = world.Create("GardenCanvas");
  canvas.Add<Canvas>().sortOrder = canvas_order::kGarden;
  objects.gotLightBottle_tip = &BuildObjectCounts(world, canvas);
  BuildSeedPanel(world, canvas, planter);
  // BuildSeedPanel creates the "Seeds" child, so this lookup must come after it; without that
  // child the flower buttons are skipped.
  if (Object* seeds = canvas.FindChild("Seeds")) BuildFlowerButtons(world, *seeds);
  BuildMagicShop(world, canvas);
  BuildStarTreeParts(world, canvas, masters);
  // The garden's messages: lengthenings, full bird songs.
  BuildToast(world);
}

}  // namespace knoll
