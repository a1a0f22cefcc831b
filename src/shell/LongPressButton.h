#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class UiButton;

/// A long press and a double click on a button, read from the button's pressed state so that its own click
/// works as usual. A single click raises nothing here, and a long press counts as no click.
class LongPressButton : public Component {
 public:
  float pressSeconds = 5;
  float doubleClickIntervalTime = 0.5f;
  Event<> OnPress, OnDoubleClick, OnButtonPressDown;

  bool isDown = false, isPress = false;
  float downTime = 0, clickIntervalTime = 0;
  int clickTimes = 0;

  Ref<UiButton> button;

  void Started() override;
  void Step() override;
  void PointerDown();
  void PointerUp();
};

}  // namespace knoll
