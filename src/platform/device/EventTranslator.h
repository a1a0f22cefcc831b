#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "platform/device/InputEvent.h"
#include "platform/device/WindowSize.h"

union SDL_Event;

namespace knoll::platform {

/// Turns SDL's events into the game's plain ones: window points into drawable pixels, SDL's touch ids into
/// small finger numbers, and arrow keys into a tilt. It calls no SDL function, so tests can feed it made-up
/// events.
class EventTranslator {
 public:
  /// The window's size in points and the drawable's in pixels, which differ on a HiDPI screen.
  void SetSizes(Size window, Size drawable);

  /// The game's event for `event`, or nothing when the game has no use for it.
  std::optional<InputEvent> Translate(const SDL_Event& event);

  /// While typing, the arrow keys and the editing keys edit the text instead of tilting.
  void SetTyping(bool typing);

  /// The tilt that the arrow keys held now give, or nothing while none is held.
  std::optional<Tilt> ArrowTilt() const;

  /// Touches come in at most this many at once; more fingers than that are ignored.
  static constexpr int kMaxFingers = 10;

 private:
  std::optional<int> FingerDown(std::int64_t touchFinger);
  std::optional<int> FingerOf(std::int64_t touchFinger) const;
  std::optional<InputEvent> TranslateKey(const SDL_Event& event);
  std::optional<InputEvent> TranslateWindow(const SDL_Event& event);
  PixelPoint FromWindow(int x, int y) const;
  PixelPoint FromTouch(float x, float y) const;

  float scaleX_ = 1;
  float scaleY_ = 1;
  Size drawable_;
  // SDL's id of the touch held by each finger number from 1, or nothing.
  std::array<std::optional<std::int64_t>, kMaxFingers> fingers_{};
  bool typing_ = false;
  bool left_ = false, right_ = false, up_ = false, down_ = false;
};

}  // namespace knoll::platform
