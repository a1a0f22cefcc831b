/*
 * Finds both sprites once at the start, then copies the parent's colour, alpha included, every
 * late step.
 */
#include "sky/ParentTint.h"

#include "engine/Object.h"
#include "engine/render/SpriteRenderer.h"

namespace knoll {

void ParentTint::Started() {
  own_ = object().Get<SpriteRenderer>();
  parent_ = object().Parent() ? object().Parent()->Get<SpriteRenderer>() : nullptr;
  LateStep();
}

void ParentTint::LateStep() {
  if (own_ && parent_) own_->color = parent_->color;
}

}  // namespace knoll
