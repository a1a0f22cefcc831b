#pragma once

#include "engine/input/PointerHandler.h"
#include "shell/StopMoveCamera.h"

namespace knoll {

/// The small pane of the hide and reshow buttons, which the player can drag out of the way. Only a drag
/// counts as an open menu, so the camera stays still while the pane moves but not while it is merely shown.
class MoveCacheTreePane : public StopMoveCamera, public PointerHandler {
 public:
  bool TakesDrag() const override { return true; }
  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  void Created() override;
  void EnableStep() override;
  void DisableStep() override;

 private:
  void EndDrag();

  glm::vec2 origin_{0, 0};
  bool dragging_ = false;
};

}  // namespace knoll
