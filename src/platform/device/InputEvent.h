#pragma once

#include <string>
#include <variant>

namespace knoll::platform {

/// A point in drawable pixels, y down, from the top left of the picture.
struct PixelPoint {
  float x = 0;
  float y = 0;

  friend bool operator==(const PixelPoint&, const PixelPoint&) = default;
};

/// Finger 0 is the mouse; real touches are numbered from 1 in the order they land, and a lifted finger's
/// number is given to the next one.
struct PointerDown {
  int finger = 0;
  PixelPoint position;
  friend bool operator==(const PointerDown&, const PointerDown&) = default;
};
struct PointerMove {
  int finger = 0;
  PixelPoint position;
  friend bool operator==(const PointerMove&, const PointerMove&) = default;
};
struct PointerUp {
  int finger = 0;
  PixelPoint position;
  friend bool operator==(const PointerUp&, const PointerUp&) = default;
};

/// The wheel, which stands in for a pinch on a desktop. Positive steps turn it away from the player.
struct WheelTurned {
  float steps = 0;
  friend bool operator==(const WheelTurned&, const WheelTurned&) = default;
};

/// Escape on a desktop, the back key on a phone.
struct BackPressed {
  friend bool operator==(const BackPressed&, const BackPressed&) = default;
};

/// Text the player committed, through the keyboard or an input method.
struct TextTyped {
  std::string text;
  friend bool operator==(const TextTyped&, const TextTyped&) = default;
};

/// The input method's composition so far, not yet committed; an empty text ends it. `cursor` and
/// `selectionLength` count characters (code points), as input methods report them.
struct TextComposing {
  std::string text;
  int cursor = 0;
  int selectionLength = 0;
  friend bool operator==(const TextComposing&, const TextComposing&) = default;
};

/// The keys that edit text, sent only while text input is on.
enum class EditKey {
  Backspace,
  Delete,
  Enter,
  Left,
  Right,
  Up,
  Down,
  Home,
  End,
  SelectAll,
  Copy,
  Cut,
  Paste
};

struct EditKeyPressed {
  EditKey key = EditKey::Enter;
  bool shift = false;  // held with shift, which extends a selection
  friend bool operator==(const EditKeyPressed&, const EditKeyPressed&) = default;
};

struct QuitRequested {
  friend bool operator==(const QuitRequested&, const QuitRequested&) = default;
};

struct FocusChanged {
  bool focused = false;
  friend bool operator==(const FocusChanged&, const FocusChanged&) = default;
};

/// The window was shown or hidden (minimised, covered on a phone, sent to the background).
struct VisibilityChanged {
  bool visible = false;
  friend bool operator==(const VisibilityChanged&, const VisibilityChanged&) = default;
};

using InputEvent =
    std::variant<PointerDown, PointerMove, PointerUp, WheelTurned, BackPressed, TextTyped, TextComposing,
                 EditKeyPressed, QuitRequested, FocusChanged, VisibilityChanged>;

/// The tilt of the device, each axis in -1..1: x is positive with the right edge lowered, y is -1 for a phone
/// held upright and +1 for one held upside down. A device lying flat, or a desktop with no arrow key held,
/// reads (0, 0).
struct Tilt {
  float x = 0;
  float y = 0;
  friend bool operator==(const Tilt&, const Tilt&) = default;
};

}  // namespace knoll::platform
