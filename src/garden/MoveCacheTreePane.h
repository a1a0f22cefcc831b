#pragma once

#include "engine/Component.h"
#include "engine/input/PointerHandler.h"

namespace knoll {

/// The small pane of the hide and reshow buttons, which the player can drag out of the way. While it is
/// dragged it counts as an open menu, so the camera stays still.
class MoveCacheTreePane : public Component, public PointerHandler {
 public:
  bool TakesDrag() const override { return true; }
  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  void Created() override;
  void Activated() override;
  void Deactivated() override;

 private:
  void EndDrag();

  glm::vec2 origin_{0, 0};
  bool dragging_ = false;
};

}  // namespace knoll
