#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/EventTranslator.h"
#include "platform/device/InputEvent.h"

union SDL_Event;

namespace knoll::platform {

class Accelerometer;
class Display;

/// A rectangle in drawable pixels.
struct PixelRect {
  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

/// The player's hands: pointers, the wheel, the back key, typing, the tilt, the clipboard, and what the
/// window system says of the window. Events wait in a queue until the frame takes them, so none is lost
/// however slowly frames come. On a headless display nothing comes from the system and only injected events
/// arrive.
class Input {
 public:
  explicit Input(Display& display);
  ~Input();
  Input(const Input&) = delete;
  Input& operator=(const Input&) = delete;

  /// Moves every event waiting at the system into the queue.
  void Pump();

  /// Waits up to `timeout` while pumping, and returns as soon as something other than a moving pointer
  /// arrived. A headless display returns at once.
  void WaitForInput(std::chrono::nanoseconds timeout);

  /// Adds an event as though the device had sent it (the playtest plays its script through this).
  void Inject(InputEvent event);

  /// Hands the queued events over in the order they came, leaving the queue empty. `into` is cleared first;
  /// its memory is kept for the next frame.
  void TakeEvents(std::vector<InputEvent>& into);

  /// The tilt now: an injected tilt, else the arrow keys held, else the accelerometer, else (0, 0).
  Tilt CurrentTilt() const;

  /// Makes every later tilt read `tilt`, until cleared with nothing.
  void InjectTilt(std::optional<Tilt> tilt) { injectedTilt_ = tilt; }

  /// Typing and the editing keys go to the game only between these two calls, and the arrow keys move the
  /// cursor rather than tilt. `area` is the text field, beside which an input method shows its candidates.
  void StartTextInput(PixelRect area);
  void StopTextInput();
  bool TextInputActive() const { return textInputActive_; }

  std::string ClipboardText() const;
  void SetClipboardText(const std::string& text);

 private:
  void Handle(SDL_Event& event);
  void RefreshSizes();

  Display& display_;
  EventTranslator translator_;
  std::unique_ptr<Accelerometer> accelerometer_;
  std::vector<InputEvent> queue_;
  std::optional<Tilt> injectedTilt_;
  bool textInputActive_ = false;
  std::string headlessClipboard_;
};

}  // namespace knoll::platform
