#pragma once

#include <vector>

#include <SDL.h>

#include "engine/render/ClipRects.h"
#include "engine/render/GeometryBatch.h"

namespace knoll {

class World;
class Camera;
class SpriteRenderer;

/// Something drawn over the world each frame, such as the canvases of the interface.
class Overlay {
 public:
  virtual ~Overlay() = default;
  virtual void Draw(GeometryBatch& batch) = 0;
};

/// Draws a frame: the world as the main camera sees it, then the overlays in the order they were added.
/// Sprites off the screen are skipped; the rest are sorted by layer, order and creation and sent in batches
/// by texture.
class Renderer {
 public:
  Renderer(World& world, SDL_Renderer* target);

  /// Takes the drawable size from the target, clears it with the camera's background and draws.
  void DrawFrame();
  void AddOverlay(Overlay& overlay) { overlays_.push_back(&overlay); }
  void RemoveOverlay(Overlay& overlay) { std::erase(overlays_, &overlay); }

  /// The sprites of the last frame in the order they were drawn (culled ones left out).
  const std::vector<SpriteRenderer*>& Drawn() const { return drawn_; }
  /// Geometry calls and copies of the last frame.
  int DrawCalls() const { return calls_; }
  GeometryBatch& Batch() { return batch_; }

 private:
  void DrawWorld(const Camera& camera);
  void CollectMasks();
  void DrawSprite(const SpriteRenderer& sprite, const glm::vec2 device[4]);

  World& world_;
  SDL_Renderer* target_;
  GeometryBatch batch_;
  std::vector<Overlay*> overlays_;
  std::vector<SpriteRenderer*> drawn_;
  std::vector<SDL_Rect> maskRects_, parts_;
  MaskScratch maskScratch_;
  glm::vec2 scale_{1, 1}, offset_{0, 0};  // world to device pixels: device = world * scale + offset
  int calls_ = 0;
};

}  // namespace knoll
