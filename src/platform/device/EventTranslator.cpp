/*
 * Sorts each SDL event by type and gives back at most one game event. Mouse and touch both end as
 * pointer events in drawable pixels, so SetSizes has to be called with the current sizes before
 * positions come out right. Some events only change state: outside typing, arrow keys set four
 * flags and yield no event, and ArrowTilt reads the flags when asked. The typing flag decides
 * whether a key edits text or tilts, and the finger table keeps a touch's number steady from press
 * to release.
 */
#include "platform/device/EventTranslator.h"

#include <SDL.h>

namespace knoll::platform {
namespace {

// Touches are numbered from 1, so the mouse can share the pointer events without clashing with a
// finger.
constexpr int kMouseFinger = 0;

/// Events that SDL makes up from the other kind of pointer: the mouse events of a touch, and the touch events
/// of a mouse. The real event of the same press arrives too.
bool IsSynthetic(const SDL_Event& event) {
  // SDL marks made-up events with a special device id. Let through, one touch would press twice,
  // as finger 0 and again under its own number.
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      return event.button.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEMOTION:
      return event.motion.which == SDL_TOUCH_MOUSEID;
    case SDL_MOUSEWHEEL:
      return event.wheel.which == SDL_TOUCH_MOUSEID;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION:
      return event.tfinger.touchId == SDL_MOUSE_TOUCHID;
    default:
      return false;
  }
}

std::optional<EditKey> EditKeyOf(SDL_Keycode key, Uint16 modifiers) {
  // A shortcut letter counts only with Ctrl or the GUI key (Command on a Mac). Other keys fall
  // through to the second switch, so Ctrl+Left still gives Left.
  if (modifiers & (KMOD_CTRL | KMOD_GUI)) {
    switch (key) {
      case SDLK_a:
        return EditKey::SelectAll;
      case SDLK_c:
        return EditKey::Copy;
      case SDLK_x:
        return EditKey::Cut;
      case SDLK_v:
        return EditKey::Paste;
      default:
        break;
    }
  }
  switch (key) {
    case SDLK_BACKSPACE:
      return EditKey::Backspace;
    case SDLK_DELETE:
      return EditKey::Delete;
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return EditKey::Enter;
    case SDLK_LEFT:
      return EditKey::Left;
    case SDLK_RIGHT:
      return EditKey::Right;
    case SDLK_UP:
      return EditKey::Up;
    case SDLK_DOWN:
      return EditKey::Down;
    case SDLK_HOME:
      return EditKey::Home;
    case SDLK_END:
      return EditKey::End;
    default:
      return std::nullopt;
  }
}

// Gives -1, 0 or 1. Opposite keys held together cancel out to 0.
float Axis(bool negative, bool positive) {
  return static_cast<float>(positive) - static_cast<float>(negative);
}

}  // namespace

void EventTranslator::SetSizes(Size window, Size drawable) {
  drawable_ = drawable;
  // A window 540 points wide with a drawable of 1080 pixels gives 2, so x 100 becomes 200. A
  // window without width or height, which would divide by zero, gets a scale of 1.
  scaleX_ = window.width > 0 ? static_cast<float>(drawable.width) / window.width : 1;
  scaleY_ = window.height > 0 ? static_cast<float>(drawable.height) / window.height : 1;
}

std::optional<InputEvent> EventTranslator::Translate(const SDL_Event& event) {
  if (IsSynthetic(event)) return std::nullopt;
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerDown{kMouseFinger, FromWindow(event.button.x, event.button.y)};
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return PointerUp{kMouseFinger, FromWindow(event.button.x, event.button.y)};
    case SDL_MOUSEMOTION:
      // A mouse that only hovers is no finger on the glass.
      if (!(event.motion.state & SDL_BUTTON_LMASK)) return std::nullopt;
      return PointerMove{kMouseFinger, FromWindow(event.motion.x, event.motion.y)};
    case SDL_MOUSEWHEEL: {
      const float steps = event.wheel.preciseY;
      // A flipped wheel reports its steps with the sign reversed, as under natural scrolling;
      // negating them gives the same sign for the same turn of the wheel.
      return WheelTurned{event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -steps : steps};
    }
    case SDL_FINGERDOWN: {
      const std::optional<int> finger = FingerDown(event.tfinger.fingerId);
      // With ten fingers down, an eleventh gets no number. Its later moves and release are dropped
      // as well, because FingerOf does not find it.
      if (!finger) return std::nullopt;
      return PointerDown{*finger, FromTouch(event.tfinger.x, event.tfinger.y)};
    }
    case SDL_FINGERMOTION: {
      const std::optional<int> finger = FingerOf(event.tfinger.fingerId);
      if (!finger) return std::nullopt;
      return PointerMove{*finger, FromTouch(event.tfinger.x, event.tfinger.y)};
    }
    case SDL_FINGERUP: {
      const std::optional<int> finger = FingerOf(event.tfinger.fingerId);
      if (!finger) return std::nullopt;
      // Finger numbers start at 1 and slots at 0. The number was copied out above, so the slot can
      // be freed before the event is built, and the next touch may take it.
      fingers_[*finger - 1].reset();
      return PointerUp{*finger, FromTouch(event.tfinger.x, event.tfinger.y)};
    }
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      return TranslateKey(event);
    case SDL_TEXTINPUT:
      return TextTyped{event.text.text};
    case SDL_TEXTEDITING:
      return TextComposing{event.edit.text, event.edit.start, event.edit.length};
    case SDL_TEXTEDITING_EXT:
      return TextComposing{event.editExt.text ? event.editExt.text : "", event.editExt.start,
                           event.editExt.length};
    case SDL_QUIT:
    case SDL_APP_TERMINATING:
      return QuitRequested{};
    case SDL_APP_DIDENTERBACKGROUND:
      return VisibilityChanged{false};
    case SDL_APP_DIDENTERFOREGROUND:
      return VisibilityChanged{true};
    case SDL_WINDOWEVENT:
      return TranslateWindow(event);
    default:
      return std::nullopt;
  }
}

void EventTranslator::SetTyping(bool typing) {
  typing_ = typing;
  // Arrows let go while typing would never reach the tilt, so it starts again from rest.
  left_ = right_ = up_ = down_ = false;
}

std::optional<Tilt> EventTranslator::ArrowTilt() const {
  // Nothing held differs from a tilt of zero: Left and Right together still give a Tilt, with x 0.
  if (!(left_ || right_ || up_ || down_)) return std::nullopt;
  // Up reads as a phone held upright, which the accelerometer gives as y -1.
  return Tilt{Axis(left_, right_), Axis(up_, down_)};
}

// Hands out the lowest free number. If fingers 1 and 2 are down and 1 lifts, the next touch
// becomes 1 while 2 keeps its number. A second press from a touch already held gets the number it
// has.
std::optional<int> EventTranslator::FingerDown(std::int64_t touchFinger) {
  if (const std::optional<int> held = FingerOf(touchFinger)) return held;
  for (int slot = 0; slot < kMaxFingers; ++slot) {
    if (!fingers_[slot]) {
      fingers_[slot] = touchFinger;
      return slot + 1;
    }
  }
  return std::nullopt;
}

std::optional<int> EventTranslator::FingerOf(std::int64_t touchFinger) const {
  for (int slot = 0; slot < kMaxFingers; ++slot) {
    // An empty slot equals no id, not even 0, so free slots cannot match by accident.
    if (fingers_[slot] == touchFinger) return slot + 1;
  }
  return std::nullopt;
}

std::optional<InputEvent> EventTranslator::TranslateKey(const SDL_Event& event) {
  const bool down = event.type == SDL_KEYDOWN;
  const SDL_Keycode key = event.key.keysym.sym;
  // Checked before typing_, so going back works while a text is being edited too. Repeats are
  // dropped so that holding the key goes back once.
  if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) {
    if (down && !event.key.repeat) return BackPressed{};
    return std::nullopt;
  }
  if (typing_) {
    // A held key repeats, as a held backspace should.
    const std::optional<EditKey> edit = EditKeyOf(key, event.key.keysym.mod);
    // Letters without an edit meaning end here; the text they produce comes separately as
    // SDL_TEXTINPUT.
    if (!down || !edit) return std::nullopt;
    return EditKeyPressed{*edit, (event.key.keysym.mod & KMOD_SHIFT) != 0};
  }
  switch (key) {
    case SDLK_LEFT:
      // Press and release both land here, and a repeated press just sets the flag again.
      left_ = down;
      return std::nullopt;
    case SDLK_RIGHT:
      right_ = down;
      return std::nullopt;
    case SDLK_UP:
      up_ = down;
      return std::nullopt;
    case SDLK_DOWN:
      down_ = down;
      return std::nullopt;
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> EventTranslator::TranslateWindow(const SDL_Event& event) {
  switch (event.window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
      return VisibilityChanged{true};
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return VisibilityChanged{false};
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return FocusChanged{true};
    case SDL_WINDOWEVENT_FOCUS_LOST:
      // Keys let go of in another window never come back here, so the tilt returns to rest now.
      left_ = right_ = up_ = down_ = false;
      return FocusChanged{false};
    default:
      return std::nullopt;
  }
}

PixelPoint EventTranslator::FromWindow(int x, int y) const {
  return {x * scaleX_, y * scaleY_};
}

// SDL gives touches as fractions of the window, so they scale by the drawable size alone: x 0.5 on
// 1080 pixels is 540.
PixelPoint EventTranslator::FromTouch(float x, float y) const {
  return {x * static_cast<float>(drawable_.width), y * static_cast<float>(drawable_.height)};
}

}  // namespace knoll::platform
