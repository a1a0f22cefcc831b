/*
 * Draws a frame in a fixed order: screen size, clear, sorted and culled sprites, overlays, final
 * flush. DrawWorld sets scale_ and offset_ before it calls CollectMasks, which needs them to bring
 * masks into device pixels. Sprites and overlays share one batch, so whatever an overlay leaves
 * pending is sent at the end of the frame.
 */
#include "engine/render/Renderer.h"

#include <algorithm>
#include <cmath>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Drawables.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {
namespace {

// The serial settles ties, because std::sort does not keep equal elements in order and overlapping
// sprites could otherwise swap.
bool DrawnBefore(const SpriteRenderer* a, const SpriteRenderer* b) {
  if (a->sortingLayer != b->sortingLayer) return a->sortingLayer < b->sortingLayer;
  if (a->sortingOrder != b->sortingOrder) return a->sortingOrder < b->sortingOrder;
  return a->Serial() < b->Serial();
}

/// The smallest rectangle of whole device pixels that holds the corners.
SDL_Rect Bounds(const glm::vec2 corners[4]) {
  glm::vec2 low = corners[0], high = corners[0];
  for (int i = 1; i < 4; ++i) {
    low = glm::min(low, corners[i]);
    high = glm::max(high, corners[i]);
  }
  // Rounds outwards: x from 10.2 to 19.5 gives x = 10 and width 20 - 10 = 10.
  const int x = static_cast<int>(std::floor(low.x)), y = static_cast<int>(std::floor(low.y));
  return {x, y, static_cast<int>(std::ceil(high.x)) - x, static_cast<int>(std::ceil(high.y)) - y};
}

}  // namespace

Renderer::Renderer(World& world, SDL_Renderer* target) : world_(world), target_(target), batch_(target) {}

void Renderer::DrawFrame() {
  int width = 0, height = 0;
  // A failed query or an empty target keeps the previous size, so the scale never drops to zero.
  if (SDL_GetRendererOutputSize(target_, &width, &height) == 0 && width > 0 && height > 0) {
    Screen& screen = ScreenOf(world_);
    screen.width = width;
    screen.height = height;
  }
  batch_.ResetCalls();
  drawn_.clear();
  const Camera* camera = Camera::Main(world_);
  const Color background = camera ? camera->background : Color{0, 0, 0, 1};
  SDL_SetRenderDrawColor(target_, ChannelByte(background.r), ChannelByte(background.g),
                         ChannelByte(background.b), 255);
  SDL_RenderSetClipRect(target_, nullptr);
  SDL_RenderClear(target_);
  if (camera) DrawWorld(*camera);
  for (Overlay* overlay : overlays_) overlay->Draw(batch_);
  batch_.SetClip(nullptr);
  batch_.Flush();
  // Read after the flush, so that the last batch is counted.
  calls_ = batch_.Calls();
}

void Renderer::DrawWorld(const Camera& camera) {
  const Screen& screen = ScreenOf(world_);
  const float ppu = camera.PixelsPerUnit();
  const glm::vec3 eye = camera.object().Position();
  // The negative y scale turns y up into y down. With the eye at the origin, 268.8 pixels a unit
  // and a 1242 by 2688 screen, world (1, 1) lands at (889.8, 1075.2).
  scale_ = {ppu, -ppu};
  offset_ = {screen.width * 0.5f - eye.x * ppu, screen.height * 0.5f + eye.y * ppu};
  CollectMasks();

  const std::vector<SpriteRenderer*>& sprites = DrawablesOf(world_).sprites;
  drawn_.assign(sprites.begin(), sprites.end());
  std::sort(drawn_.begin(), drawn_.end(), DrawnBefore);

  const SDL_Rect view{0, 0, screen.width, screen.height};
  std::size_t kept = 0;
  glm::vec2 corners[4];
  for (SpriteRenderer* sprite : drawn_) {
    if (sprite->sprite.Empty()) continue;
    sprite->WorldCorners(corners);
    for (glm::vec2& c : corners) c = c * scale_ + offset_;
    const SDL_Rect bounds = Bounds(corners);
    if (!SDL_HasIntersection(&bounds, &view)) continue;
    DrawSprite(*sprite, corners);
    // Compacts the list in place: kept never passes the sprite being read, so no unread entry is
    // overwritten.
    drawn_[kept++] = sprite;
  }
  drawn_.resize(kept);
  batch_.SetClip(nullptr);
}

void Renderer::CollectMasks() {
  maskRects_.clear();
  glm::vec2 low, high;
  for (const SpriteMask* mask : DrawablesOf(world_).masks) {
    mask->WorldBounds(low, high);
    // Bounds needs only the extremes, so two opposite corners, each given twice, are enough. It
    // also sorts out the top and bottom that the negative scale swaps.
    const glm::vec2 corners[4] = {low * scale_ + offset_, high * scale_ + offset_, low * scale_ + offset_,
                                  high * scale_ + offset_};
    maskRects_.push_back(Bounds(corners));
  }
}

void Renderer::DrawSprite(const SpriteRenderer& sprite, const glm::vec2 device[4]) {
  const float u0 = sprite.flipX ? 1.0f : 0.0f, u1 = 1 - u0;
  const float v0 = sprite.flipY ? 0.0f : 1.0f, v1 = 1 - v0;  // v runs down the picture; corner 0 is its foot
  const glm::vec2 uv[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
  SDL_Texture* texture = sprite.sprite.texture->Handle();
  if (!texture) return;
  if (sprite.maskInteraction == MaskInteraction::None) {
    batch_.SetClip(nullptr);
    batch_.Quad(texture, device, uv, sprite.color);
    return;
  }
  // Without masks, an inside sprite gets no parts and is not drawn, while an outside one gets its
  // whole bounds.
  MaskedParts(Bounds(device), maskRects_, sprite.maskInteraction == MaskInteraction::VisibleInsideMask,
              parts_, maskScratch_);
  for (const SDL_Rect& part : parts_) {
    // The full quad is drawn again for each part and the clip trims it. As the parts do not
    // overlap, a translucent pixel is blended once.
    batch_.SetClip(&part);
    batch_.Quad(texture, device, uv, sprite.color);
  }
}

}  // namespace knoll
