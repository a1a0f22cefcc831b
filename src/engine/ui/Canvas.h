#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/ui/UiRect.h"

namespace knoll {

/// The root of a screen-space interface, laid out on a reference canvas of 1242 by 2688 pixels and scaled
/// to fit the drawable: the reference size fits inside the screen, and the canvas grows along the other side
/// so that it fills the screen and anchors at its edges follow the screen's. Canvases are drawn after the
/// world, lower `sortOrder` first, and each in the order of its hierarchy.
class Canvas : public Component {
 public:
  static constexpr glm::vec2 kReferenceSize{1242, 2688};

  /// Read at each frame, so it may change at any time.
  int sortOrder = 0;

  /// Screen pixels per canvas pixel.
  float Scale() const;
  /// The canvas in its own pixels.
  glm::vec2 Size() const;
  UiFrame RootFrame() const;
  glm::vec2 ToScreen(glm::vec2 canvas) const { return canvas * Scale(); }
  glm::vec2 FromScreen(glm::vec2 screen) const { return screen / Scale(); }

  /// The canvas an object of the interface belongs to: its own or the nearest above it.
  static Canvas* Of(const Object& object);

  void Activated() override;
  void Deactivated() override;
};

}  // namespace knoll
