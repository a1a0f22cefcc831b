#include "engine/render/GeometryBatch.h"

namespace knoll {

void GeometryBatch::SetClip(const SDL_Rect* clip) {
  const bool same = clip ? clipOn_ && SDL_RectEquals(clip, &clip_) : !clipOn_;
  if (same) return;
  Flush();
  clipOn_ = clip != nullptr;
  if (clip) clip_ = *clip;
  SDL_RenderSetClipRect(renderer_, clip ? &clip_ : nullptr);
}

void GeometryBatch::Quad(SDL_Texture* texture, const glm::vec2 corners[4], const glm::vec2 uv[4],
                         Color tint) {
  if (texture != texture_) {
    Flush();
    texture_ = texture;
  }
  const SDL_Color color{ChannelByte(tint.r), ChannelByte(tint.g), ChannelByte(tint.b), ChannelByte(tint.a)};
  if (color.a == 0) return;
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, color, {uv[i].x, uv[i].y}});
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void GeometryBatch::Fill(glm::vec2 low, glm::vec2 high, Color color) {
  const glm::vec2 corners[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
  const glm::vec2 uv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
  Quad(nullptr, corners, uv, color);
}

void GeometryBatch::Flush() {
  if (indices_.empty()) return;
  SDL_RenderGeometry(renderer_, texture_, vertices_.data(), static_cast<int>(vertices_.size()),
                     indices_.data(), static_cast<int>(indices_.size()));
  ++calls_;
  vertices_.clear();
  indices_.clear();
}

}  // namespace knoll
