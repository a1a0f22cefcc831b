/*
 * Waits out the delay, then sorts the tree by its "rootPosition" child, using the same rule as
 * RenderOrder. Without that child the sprites keep their order, yet the component still goes.
 */
#include "shell/RenderOrderForTree.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/RenderOrder.h"

namespace knoll {

void RenderOrderForTree::Created() {
  Later("Order", kDelay, [this] { Order(); });
}

void RenderOrderForTree::Order() {
  if (Object* root = object().FindChild("rootPosition")) {
    y = root->Position().y;
    order = SortingOrderFor(y);
    if (auto* render = object().Get<SpriteRenderer>()) render->sortingOrder = order;
    if (flower)
      if (Object* bloom = object().FindChild("flower"))
        if (auto* render = bloom->Get<SpriteRenderer>()) render->sortingOrder = order + flowerrender;
  }
  world().Destroy(*this);
}

}  // namespace knoll
