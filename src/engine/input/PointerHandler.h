#pragma once

#include "platform/device/InputEvent.h"

#include <string>
#include <string_view>

#include <glm/glm.hpp>

namespace knoll {

/// One finger's part in a press, in screen pixels (bottom left, y up).
struct PointerEvent {
  int finger = 0;
  glm::vec2 position{0, 0};       // now
  glm::vec2 pressPosition{0, 0};  // where it went down
  glm::vec2 delta{0, 0};          // since the last event of this finger
};

/// A component of the interface that takes presses, drags or the wheel. The input system finds the nearest
/// object above the thing a finger went down on with a handler that takes presses, and every such handler of
/// that object gets the press; the same for drags. When a drag begins on another object, the press is called
/// off: it gets PointerUp and no Click.
class PointerHandler {
 public:
  virtual ~PointerHandler() = default;

  virtual bool TakesPress() const { return false; }
  virtual bool TakesDrag() const { return false; }
  virtual bool TakesWheel() const { return false; }

  virtual void PointerDown(const PointerEvent& /*event*/) {}
  virtual void PointerUp(const PointerEvent& /*event*/) {}
  /// Down and up on this handler with no drag between.
  virtual void Click(const PointerEvent& /*event*/) {}
  virtual void DragBegan(const PointerEvent& /*event*/) {}
  virtual void Dragged(const PointerEvent& /*event*/) {}
  virtual void DragEnded(const PointerEvent& /*event*/) {}
  /// The wheel turned by this many notches while the pointer was over this handler; up is positive.
  virtual void Wheel(float /*notches*/) {}
};

/// Keys that edit text, as the platform sends them.
using EditKey = platform::EditKey;

/// A component that takes typed text while it has the focus. A press on it gives it the focus; a press
/// anywhere else takes it away.
class TextHandler {
 public:
  virtual ~TextHandler() = default;

  virtual void FocusChanged(bool /*focused*/) {}
  /// Text committed by the keyboard or the input method.
  virtual void Typed(std::string_view /*text*/) {}
  /// The input method's text still being composed, with its cursor as a character index.
  virtual void Composing(std::string_view /*text*/, int /*cursor*/) {}
  /// Returns true when the key ends editing (Enter on a single line).
  virtual bool Key(EditKey /*key*/, bool /*shift*/) { return false; }
  virtual std::string SelectedText() const { return {}; }
  virtual void DeleteSelection() {}
};

}  // namespace knoll
