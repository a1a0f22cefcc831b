#pragma once

#include "../render/SoftwareTarget.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiRenderer.h"

namespace knoll::test {

constexpr double kFrame = 1.0 / 60;

/// A world on a half-size phone screen (621 by 1344 device pixels: half a canvas pixel each) with a canvas
/// and the input system, for tests of the interface.
struct Interface {
  Interface() : scene(621, 1344) {}

  /// A rectangle of the canvas, placed by its centre in canvas pixels (bottom left, y up).
  UiRect& Rect(const char* name, glm::vec2 centre, glm::vec2 size, Object* parent = nullptr) {
    Object& object = scene.world.Create(name, parent ? parent : &canvas.object());
    UiRect& rect = object.Add<UiRect>();
    rect.anchorMin = rect.anchorMax = {0, 0};
    rect.anchoredPosition = centre;
    rect.size = size;
    return rect;
  }
  /// The device pixel over a canvas point.
  glm::vec2 Device(glm::vec2 canvasPoint) const {
    return {canvasPoint.x * 0.5f, 1344 - canvasPoint.y * 0.5f};
  }
  void Tap(glm::vec2 canvasPoint) {
    input.FingerDown(0, Device(canvasPoint));
    input.FingerUp(0, Device(canvasPoint));
    scene.world.Frame(kFrame);
    scene.world.Frame(kFrame);
  }

  DrawnWorld scene;
  InputSystem input{scene.world};
  UiRenderer ui{scene.world, scene.renderer};
  Canvas& canvas = scene.world.Create("canvas").Add<Canvas>();
};

}  // namespace knoll::test
