#pragma once

#include <string_view>

#include "engine/Component.h"
#include "engine/render/Color.h"
#include "engine/render/SortingLayer.h"
#include "engine/render/Sprite.h"

namespace knoll {

/// Where a sprite shows with respect to the sprite masks.
enum class MaskInteraction { None, VisibleInsideMask, VisibleOutsideMask };

/// Draws a sprite at its object's transform. The drawing order is by sorting layer, then order in layer,
/// then creation: later ones in front.
class SpriteRenderer : public Component {
 public:
  SpriteRenderer() = default;
  explicit SpriteRenderer(Sprite picture) : sprite(std::move(picture)) {}

  Sprite sprite;
  /// A tint; alpha is kept as set and clamped when drawn.
  Color color;
  int sortingLayer = 0;
  int sortingOrder = 0;
  bool flipX = false;
  bool flipY = false;
  MaskInteraction maskInteraction = MaskInteraction::None;

  /// Loads the picture at that path through the world's resources, for this object's scene.
  void SetSprite(std::string_view path);
  void SetSortingLayer(SortingLayer layer) { sortingLayer = static_cast<int>(layer); }
  /// By name; an unknown name leaves the layer as it is and returns false.
  bool SetSortingLayerName(std::string_view name);
  std::string_view SortingLayerName() const;

  /// The four corners in the world, counter-clockwise from the bottom left.
  void WorldCorners(glm::vec2 corners[4]) const;
  unsigned long long Serial() const { return serial_; }

  void Created() override;
  void Activated() override;
  void Deactivated() override;

 private:
  unsigned long long serial_ = 0;
};

}  // namespace knoll
