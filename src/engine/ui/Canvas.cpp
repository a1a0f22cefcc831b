/*
 * Derives the canvas's scale and size from the screen on each call, and keeps the canvas in its
 * world's list from Activated until Deactivated.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiDrawables.h"

namespace knoll {

float Canvas::Scale() const {
  const glm::vec2 screen = ScreenOf(world()).Size();
  // A 2484 by 2688 screen gives min(2, 1) = 1 and a canvas 2484 wide. The tiny lower bound keeps
  // Size and FromScreen from dividing by zero on an empty screen.
  return std::max(std::min(screen.x / kReferenceSize.x, screen.y / kReferenceSize.y), 1e-6f);
}

glm::vec2 Canvas::Size() const {
  return ScreenOf(world()).Size() / Scale();
}

UiFrame Canvas::RootFrame() const {
  UiFrame frame;
  frame.high = Size();
  return frame;
}

Canvas* Canvas::Of(const Object& object) {
  for (const Object* at = &object; at; at = at->Parent())
    if (Canvas* canvas = at->Get<Canvas>()) return canvas;
  return nullptr;
}

void Canvas::Activated() {
  UiDrawablesOf(world()).canvases.push_back(this);
}

void Canvas::Deactivated() {
  std::erase(UiDrawablesOf(world()).canvases, this);
}

}  // namespace knoll
