/*
 * Derives long presses and double clicks by polling the button. Each step first turns a change of
 * state into PointerDown or PointerUp, then times the hold, then times the gap between clicks.
 */
#include "shell/LongPressButton.h"

#include "engine/Object.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"

namespace knoll {

void LongPressButton::Started() {
  button = object().Get<UiButton>();
}

void LongPressButton::PointerDown() {
  isDown = true;
  OnButtonPressDown.Raise();
}

void LongPressButton::PointerUp() {
  isDown = false;
  // The release that ends a long press is not a click.
  if (!isPress) ++clickTimes;
  isPress = false;
  downTime = 0;
}

void LongPressButton::Step() {
  const bool pressed = button && button->IsPressed();
  if (pressed && !isDown) PointerDown();
  if (!pressed && isDown) PointerUp();
  const auto frame = static_cast<float>(world().Time().delta);
  if (isDown && !isPress) {
    downTime += frame;
    if (downTime > pressSeconds) {
      isPress = true;
      OnPress.Raise();
      downTime = 0;
    }
  }
  if (isDown && isPress) return;
  if (clickTimes < 1) return;
  clickIntervalTime += frame;
  // At 0.5 seconds, a second release after 0.3 raises the double click; a lone click is dropped
  // once 0.5 has passed.
  if (clickTimes == 1 && clickIntervalTime <= doubleClickIntervalTime) return;
  if (clickIntervalTime <= doubleClickIntervalTime) OnDoubleClick.Raise();
  clickIntervalTime = 0;
  clickTimes = 0;
}

}  // namespace knoll
