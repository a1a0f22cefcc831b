#pragma once

#include "engine/Component.h"

namespace knoll {

/// What a trigger area of the hill is to the planter: plantable earth, a root where nothing may be planted,
/// or the river.
enum class GroundKind { Earth, Root, River, Untagged };

/// Marks a trigger area with its kind of ground. Earth carries the sorting layer that a tree planted on it is
/// drawn on.
class Ground : public Component {
 public:
  Ground(GroundKind groundKind, int sortingLayer) : kind(groundKind), layer(sortingLayer) {}

  GroundKind kind;
  int layer;
};

/// What the planter knows of the ground under it, from the reports of the areas it touches. A root refuses
/// planting for as long as the planter stays on it, whatever the earth under the root reports meanwhile.
struct PlanterGround {
  bool allowPlant = false;
  bool inWater = false;
  int layer = 0;
  int roots = 0;  // root areas the planter is inside

  bool Allowed() const { return allowPlant && roots == 0; }

  /// `riverOpen`: the river takes this sowing now (a sunflower at the hours near a solar term).
  void Entered(GroundKind kind, int groundLayer, bool riverOpen);
  void Stayed(GroundKind kind);
  void Exited(GroundKind kind);
};

}  // namespace knoll
