/*
 * Turns the enter, stay and exit reports of the touched areas into the planter's permission, layer
 * and water flag, with roots counted apart because several can overlap.
 */
#include "garden/Ground.h"

namespace knoll {

void PlanterGround::Entered(GroundKind kind, int groundLayer, bool riverOpen) {
  switch (kind) {
    case GroundKind::Earth:
      layer = groundLayer;
      allowPlant = true;
      inWater = false;
      break;
    case GroundKind::Root:
      ++roots;
      allowPlant = false;
      inWater = false;
      break;
    case GroundKind::River:
      if (!riverOpen) break;
      layer = groundLayer;
      allowPlant = true;
      inWater = true;
      break;
    case GroundKind::Untagged:
      break;
  }
}

void PlanterGround::Stayed(GroundKind kind) {
  if (kind == GroundKind::Earth) allowPlant = true;
  if (kind == GroundKind::Root) allowPlant = false;
}

void PlanterGround::Exited(GroundKind kind) {
  // Sky ground that stopped being earth under the planter leaves untagged.
  if (kind == GroundKind::Earth || kind == GroundKind::Untagged) allowPlant = false;
  // Inside two roots the count is 2, and leaving one still refuses planting. After the last, the
  // earth's next stay report sets allowPlant again.
  if (kind == GroundKind::Root && roots > 0) --roots;
  if (kind == GroundKind::River) {
    allowPlant = false;
    inWater = false;
  }
}

}  // namespace knoll
