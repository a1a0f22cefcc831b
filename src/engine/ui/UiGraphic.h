#pragma once

#include <SDL.h>

#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/GeometryBatch.h"
#include "engine/ui/UiRect.h"

namespace knoll {

/// What drawing an interface needs: the batch, the canvas's scale, the clip in force and the time.
struct UiDrawContext {
  GeometryBatch& batch;
  SDL_Renderer* renderer;
  float scale;       // screen pixels per canvas pixel
  int screenHeight;  // to turn canvas pixels into device pixels
  double time;       // real seconds, for what blinks

  glm::vec2 ToDevice(glm::vec2 canvas) const {
    return {canvas.x * scale, static_cast<float>(screenHeight) - canvas.y * scale};
  }
  /// Draws a rectangle of the frame's local space; `uv` holds the texture's left, bottom, right and top.
  void Quad(SDL_Texture* texture, const UiFrame& frame, glm::vec2 low, glm::vec2 high, glm::vec4 uv,
            Color color) const;
};

/// A component that draws in its place of the interface: Draw before the children, DrawOver after them.
class UiDrawn {
 public:
  virtual ~UiDrawn() = default;
  virtual void Draw(UiDrawContext& /*context*/, const UiFrame& /*frame*/) {}
  virtual void DrawOver(UiDrawContext& /*context*/, const UiFrame& /*frame*/) {}
};

/// Something visible in the interface with a colour, which a press can hit when it is a raycast target.
class UiGraphic : public Component, public UiDrawn {
 public:
  /// Kept as set; clamped when drawn.
  Color color;
  bool raycastTarget = true;
  /// Set by a button to show its state; multiplies the colour.
  Color stateTint;

  Color DrawnColor() const { return color * stateTint; }
};

}  // namespace knoll
