#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"
#include "engine/render/Color.h"

namespace knoll {

class SpriteRenderer;

/// The star field mirrored in the water: it shows while the sky's field shows, in the sky's colour as the
/// water gives it back. It turns on its own `StarsRotate`, which turns it the other way.
class StarReflection : public Component {
 public:
  /// The sky's field picture, which the night shows and fades.
  Ref<Object> sky;
  /// The mirrored field, whose tiles are drawn only on the water.
  Ref<Object> picture;
  /// What the water gives back of the sky's light.
  Color share{0.8f, 0.88f, 1, 0.5f};

  void Started() override;
  void LateStep() override;

 private:
  Ref<SpriteRenderer> skySprite_;
  std::vector<SpriteRenderer*> tiles_;
  Color shown_ = Color::Clear();
};

}  // namespace knoll
