/*
 * One second after the start, the shadow takes the sorting layer of the sprite two levels up and
 * an order 2 lower, so an owner at order 10 puts it at 8.
 */
#include "garden/Shadow.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {
namespace {

constexpr double kFollowDelay = 1;
constexpr int kBehindOwner = 2;

}  // namespace

void Shadow::Started() {
  Later("follow", kFollowDelay, [this] { Follow(); });
}

void Shadow::Follow() {
  SpriteRenderer* own = object().Get<SpriteRenderer>();
  const Object* parent = object().Parent();
  const Object* owner = parent ? parent->Parent() : nullptr;
  SpriteRenderer* father = owner ? owner->Get<SpriteRenderer>() : nullptr;
  // Without both sprites nothing is changed, and no second attempt follows.
  if (!own || !father) return;
  if (visibleInsideMask) own->maskInteraction = MaskInteraction::VisibleInsideMask;
  own->sortingLayer = father->sortingLayer;
  own->sortingOrder = father->sortingOrder - kBehindOwner;
}

}  // namespace knoll
