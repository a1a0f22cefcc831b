#pragma once

#include "engine/Component.h"

namespace knoll {

class SpriteRenderer;

/// Draws its sprite in the colour of its parent's sprite, so that a picture cut into tiles fades as one.
class ParentTint : public Component {
 public:
  void Started() override;
  void LateStep() override;

 private:
  SpriteRenderer* own_ = nullptr;
  SpriteRenderer* parent_ = nullptr;
};

}  // namespace knoll
