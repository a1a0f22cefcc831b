#include "engine/ui/UiDrawables.h"

#include <algorithm>

#include "engine/World.h"
#include "engine/ui/Canvas.h"

namespace knoll {

UiDrawables& UiDrawablesOf(World& world) {
  return world.Statics<UiDrawables>();
}

const std::vector<Canvas*>& CanvasesInOrder(World& world) {
  auto& canvases = UiDrawablesOf(world).canvases;
  const auto order = [](const Canvas* c) { return c->sortOrder; };
  // Checked first because the sort takes a buffer, and a frame at rest allocates nothing.
  if (!std::ranges::is_sorted(canvases, {}, order)) std::ranges::stable_sort(canvases, {}, order);
  return canvases;
}

}  // namespace knoll
