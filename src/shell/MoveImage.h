#pragma once

#include <glm/glm.hpp>

#include "engine/Handle.h"
#include "engine/input/PointerHandler.h"
#include "shell/StopMoveCamera.h"

namespace knoll {

class Pinch;
class UiRect;

/// An image of the interface that the player can drag. Only the drag freezes the camera; showing or hiding
/// the image does not, and a drag cut short by hiding it gives its count back.
class MoveImage : public StopMoveCamera, public PointerHandler {
 public:
  Ref<Pinch> stopPinch;
  bool stopPinchCondition = false;
  bool dragOnSurfaces = true;
  glm::vec2 origin{0, 0};

  void Created() override;
  void EnableStep() override {}
  void DisableStep() override;

  bool TakesDrag() const override { return true; }
  void DragBegan(const PointerEvent& event) override;
  void Dragged(const PointerEvent& event) override;
  void DragEnded(const PointerEvent& event) override;

  bool Dragging() const { return dragging_; }

 private:
  void Place(const PointerEvent& event);
  void EndDrag();

  UiRect* rect_ = nullptr;
  bool dragging_ = false;
};

}  // namespace knoll
