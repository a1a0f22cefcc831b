/*
 * Writes a sprite's sorting order from its foot height. A one-shot component orders and removes
 * itself; an active one repeats every fifth frame outside black mode.
 */
#include "shell/RenderOrder.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/render/SpriteRenderer.h"
#include "shell/BlackModeState.h"

namespace knoll {
namespace {

constexpr float kOrdersPerUnit = 1000;
constexpr int kMostOrder = 32000;

}  // namespace

int SortingOrderFor(float footHeight) {
  // Clamping before the cast keeps the order in range: height 1.2345 gives -1234, and heights
  // beyond 32 either way share the limit.
  const float order = std::clamp(-kOrdersPerUnit * footHeight, static_cast<float>(-kMostOrder),
                                 static_cast<float>(kMostOrder));
  return static_cast<int>(order);
}

void RenderOrder::Created() {
  render_ = object().Get<SpriteRenderer>();
  if (delay <= 0) {
    Order();
  } else {
    Later("Order", delay, [this] { Order(); });
  }
}

void RenderOrder::Order() {
  y = object().Position().y - halfHeight;
  order = SortingOrderFor(y);
  if (render_) render_->sortingOrder = order;
  if (!active) world().Destroy(*this);
}

void RenderOrder::Step() {
  if (active && !Statics<BlackModeState>().blackMode && world().Time().frame % kEveryFrames == 0) Order();
}

void RenderOrder::Stop() {
  active = false;
  // A call during a pause does not lengthen it.
  if (stop) return;
  stop = true;
  Later("Continue", kPause, [this] { Continue(); });
}

void RenderOrder::Continue() {
  active = true;
  stop = false;
}

}  // namespace knoll
