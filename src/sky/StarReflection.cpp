#include "sky/StarReflection.h"

#include "engine/render/SpriteRenderer.h"

namespace knoll {

void StarReflection::Started() {
  if (sky) skySprite_ = sky->Get<SpriteRenderer>();
  if (picture) tiles_ = picture->GetAllInChildren<SpriteRenderer>(true);
  LateStep();
}

void StarReflection::LateStep() {
  if (!picture) return;
  // By day the reflection is hidden, so that nothing of it is drawn.
  const bool night = sky && sky->ActiveInHierarchy();
  if (picture->ActiveSelf() != night) picture->SetActive(night);
  if (!night || !skySprite_) return;
  const Color colour = skySprite_->color * share;
  if (colour == shown_) return;
  shown_ = colour;
  for (SpriteRenderer* tile : tiles_) tile->color = colour;
}

}  // namespace knoll
