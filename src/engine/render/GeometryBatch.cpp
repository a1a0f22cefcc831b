/*
 * Collects quads in vertex and index buffers until the texture or the clip changes, then sends
 * them as one geometry call. Pending quads must be drawn under the state they were added with, so
 * SetClip and Quad flush before changing it. The last run waits for an explicit Flush, and until
 * then its texture must stay alive, since only the raw pointer is held.
 */
#include "engine/render/GeometryBatch.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace knoll {

GeometryBatch::GeometryBatch(SDL_Renderer* renderer) : renderer_(renderer) {
  SDL_RendererInfo info;
  copyUpright = SDL_GetRendererInfo(renderer_, &info) == 0 && std::strcmp(info.name, "software") == 0;
}

void GeometryBatch::SetClip(const SDL_Rect* clip) {
  // With clipping off, clip_ still holds the last rectangle, so it is compared only while clipOn_
  // is set.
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
  // Tested on the rounded byte: an alpha of 0.001 gives 0.255, rounds to 0 and adds nothing.
  if (color.a == 0) return;
  if (copyUpright && Copy(texture, corners, uv, color)) return;
  const int base = static_cast<int>(vertices_.size());
  for (int i = 0; i < 4; ++i) vertices_.push_back({{corners[i].x, corners[i].y}, color, {uv[i].x, uv[i].y}});
  // Two triangles share the diagonal from corner 0 to 2. The second quad of a batch has base 4 and
  // adds 4, 5, 6, 4, 6, 7.
  for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

bool GeometryBatch::Copy(SDL_Texture* texture, const glm::vec2 corners[4], const glm::vec2 uv[4],
                         SDL_Color color) {
  // Corners run round the quad: upright, 0 and 1 share a row and 1 and 2 a column.
  if (corners[0].y != corners[1].y || corners[2].y != corners[3].y || corners[1].x != corners[2].x ||
      corners[0].x != corners[3].x)
    return false;
  // Quads still in the buffers came earlier and must lie beneath this copy.
  Flush();
  const bool firstLeft = corners[0].x <= corners[1].x, firstTop = corners[0].y <= corners[3].y;
  const SDL_FRect to{std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[3].y),
                     std::abs(corners[1].x - corners[0].x), std::abs(corners[3].y - corners[0].y)};
  if (!texture) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderFillRectF(renderer_, &to);
    ++calls_;
    return true;
  }
  // The coordinates are reordered by where the corners lie on the target, so a flip shows as a
  // descending pair. A sprite with corner 0 at its foot and v = 1 there gives vTop 0 and vBottom
  // 1: no flip.
  const float uLeft = firstLeft ? uv[0].x : uv[1].x, uRight = firstLeft ? uv[1].x : uv[0].x;
  const float vTop = firstTop ? uv[0].y : uv[3].y, vBottom = firstTop ? uv[3].y : uv[0].y;
  int width = 0, height = 0;
  SDL_QueryTexture(texture, nullptr, nullptr, &width, &height);
  // Edges are rounded, not sizes, so regions that meet at a fraction meet at the same texel.
  const auto edge = [](float fraction, int size) { return static_cast<int>(std::lround(fraction * size)); };
  const int x0 = edge(std::min(uLeft, uRight), width), x1 = edge(std::max(uLeft, uRight), width);
  const int y0 = edge(std::min(vTop, vBottom), height), y1 = edge(std::max(vTop, vBottom), height);
  const SDL_Rect from{x0, y0, x1 - x0, y1 - y0};
  const int flip = (uLeft > uRight ? SDL_FLIP_HORIZONTAL : 0) | (vTop > vBottom ? SDL_FLIP_VERTICAL : 0);
  SDL_SetTextureColorMod(texture, color.r, color.g, color.b);
  SDL_SetTextureAlphaMod(texture, color.a);
  SDL_RenderCopyExF(renderer_, texture, &from, &to, 0, nullptr, static_cast<SDL_RendererFlip>(flip));
  ++calls_;
  return true;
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
