/*
 * Projects the target into screen space at each step, scales that point to the reference canvas
 * and places the box around it. The first box created registers itself in DialogBoxState, where
 * speakers find it; a later one destroys its object.
 */
#include "shell/DialogBox.h"

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRect.h"
#include "shell/LowFirstClamp.h"

namespace knoll {
namespace {

constexpr float kLeftShare = 0.4f;
constexpr float kRightShare = 0.6f;

}  // namespace

glm::vec2 BoxPlace(glm::vec2 characterPos, const DialogBox& box) {
  // The box reaches 0.4 of its width to the left of the point and 0.6 to the right. With the
  // default sizes the bounds are 462.8 to 552.8 for x and 10 to 2101 for y.
  return {ClampLowFirst(characterPos.x, box.marge + kLeftShare * box.windowWidth,
                        box.dpix - kRightShare * box.windowWidth - box.marge),
          ClampLowFirst(characterPos.y, box.marge, box.dpiy - box.windowHeight - box.marge)};
}

void DialogBox::Created() {
  DialogBoxState& state = Statics<DialogBoxState>();
  if (state.instance) {
    world().Destroy(object());
    return;
  }
  state.instance = this;
}

void DialogBox::ReceivePosition(Object& aim, float new_offset_x, float new_offset_y) {
  target = &aim;
  offset = {new_offset_x, new_offset_y, 0};
}

void DialogBox::Step() {
  Camera* camera = Camera::Main(world());
  auto* rect = object().Get<UiRect>();
  if (!target || !camera || !rect) return;
  const glm::vec2 screen = camera->WorldToScreen(target->Position() + offset);
  const glm::vec2 size = ScreenOf(world()).Size();
  glm::vec2& character = Statics<DialogBoxState>().characterPos;
  // Screen pixels become canvas units: on a screen 621 wide, x = 300 becomes 300 * 1242 / 621 =
  // 600.
  character = {screen.x * dpix / size.x, screen.y * dpiy / size.y};
  rect->anchoredPosition = BoxPlace(character, *this);
}

}  // namespace knoll
