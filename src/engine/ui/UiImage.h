#pragma once

#include <string_view>

#include "engine/render/Sprite.h"
#include "engine/ui/UiGraphic.h"

namespace knoll {

/// A picture or a plain colour filling its rectangle. A sliced image keeps its sprite's borders at their
/// size in canvas pixels and stretches only the middle, so that a panel can take any size.
class UiImage : public UiGraphic {
 public:
  UiImage() = default;
  explicit UiImage(Color fill) { color = fill; }
  explicit UiImage(Sprite picture) : sprite(std::move(picture)) {}

  /// Without a texture the rectangle is filled with the colour.
  Sprite sprite;
  bool sliced = false;

  void SetSprite(std::string_view path);
  /// Sizes its rectangle to the sprite's pixels.
  void SetNativeSize();

  void Draw(UiDrawContext& context, const UiFrame& frame) override;
};

}  // namespace knoll
