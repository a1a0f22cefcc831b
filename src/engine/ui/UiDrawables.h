#pragma once

#include <vector>

namespace knoll {

class World;
class Canvas;

/// The active canvases of a world, in drawing order.
struct UiDrawables {
  std::vector<Canvas*> canvases;
};

UiDrawables& UiDrawablesOf(World& world);

}  // namespace knoll
