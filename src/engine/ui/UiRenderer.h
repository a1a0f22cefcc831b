#pragma once

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Renderer.h"
#include "engine/ui/UiRect.h"

namespace knoll {

class World;
class Object;

/// Draws the canvases over the world, each in the order of its hierarchy.
class UiRenderer : public Overlay {
 public:
  UiRenderer(World& world, Renderer& renderer);
  ~UiRenderer() override;
  void Draw(GeometryBatch& batch) override;

 private:
  World& world_;
  Renderer& renderer_;
};

/// The object of the topmost raycast target of the interface under a screen point, or null.
Object* RaycastUi(World& world, glm::vec2 screen);

/// The device-pixel rectangle that holds a frame, for clipping.
SDL_Rect DeviceBounds(const UiFrame& frame, float scale, int screenHeight);

}  // namespace knoll
