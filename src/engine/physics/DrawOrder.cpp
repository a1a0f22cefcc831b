/*
 * Reads an object's drawing place from its sprite and compares places by layer, order and serial.
 * Equal places are over neither way, as sorting requires.
 */
#include "engine/physics/DrawOrder.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {

DrawOrder DrawOrderOf(const Object& object) {
  const auto* sprite = object.Get<SpriteRenderer>();
  if (!sprite) return {};
  return {sprite->sortingLayer, sprite->sortingOrder, sprite->Serial()};
}

bool DrawnOver(DrawOrder a, DrawOrder b) {
  if (a.layer != b.layer) return a.layer > b.layer;
  if (a.order != b.order) return a.order > b.order;
  return a.made > b.made;
}

}  // namespace knoll
