/*
 * Draws a picture, a stretched nine-slice or a plain fill over the frame, tinted by DrawnColor.
 * Draw settles the simple cases first, so the slicing code can count on a texture and a border
 * that is not zero on all sides.
 */
#include "engine/ui/UiImage.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Resources.h"

namespace knoll {

void UiImage::SetSprite(std::string_view path) {
  if (Resources* resources = Resources::Of(world())) sprite = resources->Picture(path, object().Scene());
}

void UiImage::SetNativeSize() {
  if (auto* rect = object().Get<UiRect>(); rect && !sprite.Empty()) rect->size = sprite.PixelSize();
}

void UiImage::Draw(UiDrawContext& context, const UiFrame& frame) {
  const Color drawn = DrawnColor();
  if (sprite.Empty()) {
    context.Quad(nullptr, frame, frame.low, frame.high, {0, 1, 1, 0}, drawn);
    return;
  }
  SDL_Texture* texture = sprite.texture->Handle();
  // A sprite whose texture has no handle draws nothing, unlike an empty sprite, which fills.
  if (!texture) return;
  if (!sliced || sprite.border == glm::vec4(0)) {
    context.Quad(texture, frame, frame.low, frame.high, {0, 1, 1, 0}, drawn);
    return;
  }
  // Nine slices: the borders keep their size, shrunk alike when the rectangle is smaller than both together.
  const glm::vec2 pixels = sprite.PixelSize();
  const glm::vec2 size = frame.Size();
  // Borders of 20 and 20 in a width of 30 give 0.75, so both shrink to 15 and the middle column
  // has no width. The lower bound of 1 avoids a division by zero where an axis has no border.
  const float fitX = std::min(1.0f, size.x / std::max(sprite.border.x + sprite.border.z, 1.0f));
  const float fitY = std::min(1.0f, size.y / std::max(sprite.border.y + sprite.border.w, 1.0f));
  const float xs[4] = {frame.low.x, frame.low.x + sprite.border.x * fitX,
                       frame.high.x - sprite.border.z * fitX, frame.high.x};
  const float ys[4] = {frame.low.y, frame.low.y + sprite.border.y * fitY,
                       frame.high.y - sprite.border.w * fitY, frame.high.y};
  const float us[4] = {0, sprite.border.x / pixels.x, 1 - sprite.border.z / pixels.x, 1};
  const float vs[4] = {1, 1 - sprite.border.y / pixels.y, sprite.border.w / pixels.y, 0};  // v runs down
  for (int row = 0; row < 3; ++row)
    for (int column = 0; column < 3; ++column)
      context.Quad(texture, frame, {xs[column], ys[row]}, {xs[column + 1], ys[row + 1]},
                   {us[column], vs[row], us[column + 1], vs[row + 1]}, drawn);
}

}  // namespace knoll
