#pragma once

#include <glm/glm.hpp>

namespace knoll {

class World;

/// The drawable, in pixels. Drawing and input derive from this one size, so that a press lands where the
/// thing under it was drawn.
///
/// Two pixel conventions meet here. Screen pixels, which the game reads (finger positions, swipes,
/// projections), start at the bottom left with y up, as the world does. Device pixels, in which input arrives
/// and the renderer draws, start at the top left with y down. They differ only by a flip of y.
struct Screen {
  int width = 1242;
  int height = 2688;

  glm::vec2 Size() const { return {static_cast<float>(width), static_cast<float>(height)}; }
  glm::vec2 FromDevice(glm::vec2 device) const { return {device.x, static_cast<float>(height) - device.y}; }
  glm::vec2 ToDevice(glm::vec2 screen) const { return {screen.x, static_cast<float>(height) - screen.y}; }
  bool Contains(glm::vec2 screen) const {
    return screen.x >= 0 && screen.y >= 0 && screen.x < static_cast<float>(width) &&
           screen.y < static_cast<float>(height);
  }
};

/// The screen of a world's run.
Screen& ScreenOf(World& world);

}  // namespace knoll
