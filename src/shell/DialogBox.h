#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

class DialogBox;

/// The one speech box of the run and where its target last stood on the reference canvas.
struct DialogBoxState {
  Ref<DialogBox> instance;
  glm::vec2 characterPos{0, 0};
};

/// The speech box that follows a speaker in the world, kept inside the canvas.
class DialogBox : public Component {
 public:
  Ref<Object> target;
  glm::vec3 offset{0, 0, 0};
  float windowWidth = 1132, windowHeight = 577;
  float marge = 10;
  float dpix = 1242, dpiy = 2688;

  void Created() override;
  void Step() override;
  void ReceivePosition(Object& aim, float new_offset_x, float new_offset_y);
};

/// Where the box stands for a target at that point of the reference canvas.
glm::vec2 BoxPlace(glm::vec2 characterPos, const DialogBox& box);

}  // namespace knoll
