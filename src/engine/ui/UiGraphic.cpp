/*
 * Maps a rectangle's four corners through the frame one by one, so a turned frame yields a turned
 * quad in the batch.
 */
#include "engine/ui/UiGraphic.h"

namespace knoll {

void UiDrawContext::Quad(SDL_Texture* texture, const UiFrame& frame, glm::vec2 low, glm::vec2 high,
                         glm::vec4 uv, Color color) const {
  const glm::vec2 local[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
  glm::vec2 device[4];
  for (int i = 0; i < 4; ++i) device[i] = ToDevice(frame.CanvasPoint(local[i]));
  // Same corner order as local.
  const glm::vec2 coords[4] = {{uv.x, uv.y}, {uv.z, uv.y}, {uv.z, uv.w}, {uv.x, uv.w}};
  batch.Quad(texture, device, coords, color);
}

}  // namespace knoll
