#pragma once

#include <vector>

namespace knoll {

class World;
class Canvas;

/// The active canvases of a world, in the order they were activated.
struct UiDrawables {
  std::vector<Canvas*> canvases;
};

UiDrawables& UiDrawablesOf(World& world);

/// The active canvases in drawing order: lower `sortOrder` first, equal orders as they came. Sorted each
/// time it is asked, so an order set after the canvas was activated still counts.
const std::vector<Canvas*>& CanvasesInOrder(World& world);

}  // namespace knoll
