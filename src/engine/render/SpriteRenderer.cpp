/*
 * Works out where a sprite's corners fall in the world, and keeps the renderer in its world's
 * sprite list from Activated until Deactivated.
 */
#include "engine/render/SpriteRenderer.h"

#include <utility>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/Drawables.h"
#include "engine/render/Resources.h"

namespace knoll {

void SpriteRenderer::SetSprite(std::string_view path) {
  if (Resources* resources = Resources::Of(world())) sprite = resources->Picture(path, object().Scene());
}

bool SpriteRenderer::SetSortingLayerName(std::string_view name) {
  const int index = SortingLayerIndex(name);
  if (index < 0) return false;
  sortingLayer = index;
  return true;
}

std::string_view SpriteRenderer::SortingLayerName() const {
  return knoll::SortingLayerName(sortingLayer);
}

void SpriteRenderer::WorldCorners(glm::vec2 corners[4]) const {
  const glm::vec2 size = sprite.SizeInUnits();
  // Both corners are measured from the pivot. A 2 by 1 sprite with pivot (0.25, 0.5) spans x from
  // -0.5 to 1.5, and flipX makes that -1.5 to 0.5, so low stays below high and the corner order
  // holds.
  glm::vec2 low = -sprite.pivot * size;
  glm::vec2 high = (glm::vec2(1) - sprite.pivot) * size;
  // A flip mirrors the picture about its pivot; the drawing turns its texture round to match.
  if (flipX) low.x = -std::exchange(high.x, -low.x);
  if (flipY) low.y = -std::exchange(high.y, -low.y);
  const glm::mat4 m = object().LocalToWorld();
  const glm::vec2 local[4] = {{low.x, low.y}, {high.x, low.y}, {high.x, high.y}, {low.x, high.y}};
  for (int i = 0; i < 4; ++i) corners[i] = glm::vec2(m * glm::vec4(local[i], 0, 1));
}

void SpriteRenderer::Created() {
  // Taken here and not in Activated, so a sprite switched off and on keeps its number although it
  // moves to the end of the list.
  serial_ = ++DrawablesOf(world()).nextSerial;
}

void SpriteRenderer::Activated() {
  DrawablesOf(world()).sprites.push_back(this);
}

void SpriteRenderer::Deactivated() {
  std::erase(DrawablesOf(world()).sprites, this);
}

}  // namespace knoll
