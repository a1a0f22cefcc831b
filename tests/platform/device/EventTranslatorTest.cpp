/*
 * Feeds hand-built SDL events to an EventTranslator and compares the game input that comes out,
 * where an empty optional means the event is ignored. Small builders fill in just the fields a
 * case needs. The translator keeps state between calls: the window sizes, which touch has which
 * finger number, the arrow keys held and whether the player is typing. The order of events within
 * a test therefore matters, and some calls are made only for the state they leave behind.
 */
#include "platform/device/EventTranslator.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace knoll::platform {
namespace {

// An id of 0 stands for a real mouse; SDL_TOUCH_MOUSEID marks the mouse events that SDL makes up
// from touches.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint32 which = 0, Uint8 button = SDL_BUTTON_LEFT) {
  SDL_Event event{};
  event.type = type;
  event.button.which = which;
  event.button.button = button;
  event.button.x = x;
  event.button.y = y;
  return event;
}

SDL_Event MouseMotion(int x, int y, Uint32 state) {
  SDL_Event event{};
  event.type = SDL_MOUSEMOTION;
  // In a motion event this is a mask of all the buttons held, so 0 means the mouse is hovering.
  event.motion.state = state;
  event.motion.x = x;
  event.motion.y = y;
  return event;
}

// SDL gives finger positions as fractions of the window from 0 to 1, not in points as for the
// mouse. The default touch id only has to differ from SDL_MOUSE_TOUCHID.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y, SDL_TouchID touch = 7) {
  SDL_Event event{};
  event.type = type;
  event.tfinger.touchId = touch;
  event.tfinger.fingerId = id;
  event.tfinger.x = x;
  event.tfinger.y = y;
  return event;
}

// SDL sets repeat to a value other than 0 on the key-down events it sends while a key is held.
SDL_Event Key(Uint32 type, SDL_Keycode key, Uint8 repeat = 0, Uint16 modifiers = KMOD_NONE) {
  SDL_Event event{};
  event.type = type;
  event.key.keysym.sym = key;
  event.key.keysym.mod = modifiers;
  event.key.repeat = repeat;
  return event;
}

SDL_Event Window(Uint8 what) {
  SDL_Event event{};
  event.type = SDL_WINDOWEVENT;
  event.window.event = what;
  return event;
}

// The drawable size is double the window size, so a position left in points would show up as half
// of what is expected.
class EventTranslatorTest : public testing::Test {
 protected:
  // A HiDPI window: 200 by 400 points drawn in 400 by 800 pixels.
  void SetUp() override { translator.SetSizes({200, 400}, {400, 800}); }

  std::optional<InputEvent> Translate(const SDL_Event& event) { return translator.Translate(event); }

  EventTranslator translator;
};

TEST_F(EventTranslatorTest, TheMouseIsFingerZeroInDrawablePixels) {
  // Both coordinates are doubled from points to pixels: (10, 20) becomes (20, 40).
  EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 10, 20)), InputEvent(PointerDown{0, {20, 40}}));
  EXPECT_EQ(Translate(MouseMotion(15, 25, SDL_BUTTON_LMASK)), InputEvent(PointerMove{0, {30, 50}}));
  EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONUP, 15, 25)), InputEvent(PointerUp{0, {30, 50}}));
  // Hovering and the other buttons are no finger on the glass.
  EXPECT_EQ(Translate(MouseMotion(15, 25, 0)), std::nullopt);
  EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 1, 1, 0, SDL_BUTTON_RIGHT)), std::nullopt);
}

TEST_F(EventTranslatorTest, TouchesGetTheirOwnFingersAndTheirMouseEchoesAreDropped) {
  // Fractions are multiplied by the drawable size: 0.5 * 400 and 0.25 * 800 both give 200. Touches
  // are numbered from 1 because 0 belongs to the mouse.
  EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f)), InputEvent(PointerDown{1, {200, 200}}));
  EXPECT_EQ(Translate(MouseButton(SDL_MOUSEBUTTONDOWN, 100, 100, SDL_TOUCH_MOUSEID)), std::nullopt);
  EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 42, 0, 1)), InputEvent(PointerDown{2, {0, 800}}));
  EXPECT_EQ(Translate(Finger(SDL_FINGERMOTION, 42, 1, 1)), InputEvent(PointerMove{2, {400, 800}}));
  // The release carries its own position, so it counts even though no motion event came before it.
  EXPECT_EQ(Translate(Finger(SDL_FINGERUP, 9001, 0.5f, 0.5f)), InputEvent(PointerUp{1, {200, 400}}));
  // The lifted finger's number goes to the next touch; the other finger keeps its own.
  EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 77, 0, 0)), InputEvent(PointerDown{1, {0, 0}}));
  EXPECT_EQ(Translate(Finger(SDL_FINGERUP, 42, 0, 0)), InputEvent(PointerUp{2, {0, 0}}));
  // A finger never seen going down, and SDL's touches made from the mouse, are ignored.
  EXPECT_EQ(Translate(Finger(SDL_FINGERMOTION, 5, 0, 0)), std::nullopt);
  EXPECT_EQ(Translate(Finger(SDL_FINGERDOWN, 6, 0, 0, SDL_MOUSE_TOUCHID)), std::nullopt);
}

TEST_F(EventTranslatorTest, TheWheelTurnsInThePlayersDirection) {
  SDL_Event wheel{};
  wheel.type = SDL_MOUSEWHEEL;
  wheel.wheel.preciseY = 1.5f;
  EXPECT_EQ(Translate(wheel), InputEvent(WheelTurned{1.5f}));
  // SDL reverses the sign when the system scrolls the flipped way, so the translator turns it
  // back: 1.5 becomes -1.5.
  wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
  EXPECT_EQ(Translate(wheel), InputEvent(WheelTurned{-1.5f}));
}

TEST_F(EventTranslatorTest, EscapeAndTheAndroidBackKeyAreTheBackKeyOncePerPress) {
  EXPECT_EQ(Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE)), InputEvent(BackPressed{}));
  // A held key sends further key-down events, and passing them on would go back several times for
  // one press.
  EXPECT_EQ(Translate(Key(SDL_KEYDOWN, SDLK_ESCAPE, 1)), std::nullopt);
  EXPECT_EQ(Translate(Key(SDL_KEYUP, SDLK_ESCAPE)), std::nullopt);
  EXPECT_EQ(Translate(Key(SDL_KEYDOWN, SDLK_AC_BACK)), InputEvent(BackPressed{}));
}

TEST_F(EventTranslatorTest, ArrowKeysHeldTiltAndLettingGoReturnsToRest) {
  EXPECT_EQ(translator.ArrowTilt(), std::nullopt);
  // The arrow events are sent for the held state they leave in the translator, which ArrowTilt
  // then reads.
  Translate(Key(SDL_KEYDOWN, SDLK_RIGHT));
  Translate(Key(SDL_KEYDOWN, SDLK_UP));
  // Right is positive x and up is negative y. With no arrow held the result is empty, which is not
  // the same as a tilt of zero.
  EXPECT_EQ(translator.ArrowTilt(), (Tilt{1, -1}));
  Translate(Key(SDL_KEYDOWN, SDLK_LEFT));  // both ways at once cancel out
  EXPECT_EQ(translator.ArrowTilt(), (Tilt{0, -1}));
  // Left is still held, so letting go of right turns x from 0 to -1.
  Translate(Key(SDL_KEYUP, SDLK_RIGHT));
  Translate(Key(SDL_KEYUP, SDLK_UP));
  EXPECT_EQ(translator.ArrowTilt(), (Tilt{-1, 0}));
  // Keys let go in another window send nothing here: losing focus lets go of them all.
  Translate(Key(SDL_KEYDOWN, SDLK_DOWN));
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_FOCUS_LOST)), InputEvent(FocusChanged{false}));
  EXPECT_EQ(translator.ArrowTilt(), std::nullopt);
}

TEST_F(EventTranslatorTest, WhileTypingTheKeysEditInsteadOfTilting) {
  Translate(Key(SDL_KEYDOWN, SDLK_LEFT));
  translator.SetTyping(true);
  EXPECT_EQ(translator.ArrowTilt(), std::nullopt);  // the arrow held before does not stick
  struct Case {
    SDL_Event key;
    std::optional<InputEvent> expected;
  };
  // The expected values show that repeats pass through for editing keys, unlike for Escape, and
  // that the flag in EditKeyPressed follows Shift but not Ctrl.
  const Case cases[] = {
      {Key(SDL_KEYDOWN, SDLK_BACKSPACE, 1), EditKeyPressed{EditKey::Backspace, false}},  // held, repeating
      {Key(SDL_KEYDOWN, SDLK_RIGHT, 0, KMOD_LSHIFT), EditKeyPressed{EditKey::Right, true}},
      {Key(SDL_KEYDOWN, SDLK_KP_ENTER), EditKeyPressed{EditKey::Enter, false}},
      {Key(SDL_KEYDOWN, SDLK_v, 0, KMOD_LCTRL), EditKeyPressed{EditKey::Paste, false}},
      {Key(SDL_KEYDOWN, SDLK_v), std::nullopt},  // a plain letter comes as typed text
      {Key(SDL_KEYUP, SDLK_BACKSPACE), std::nullopt},
      {Key(SDL_KEYDOWN, SDLK_ESCAPE), BackPressed{}},
  };
  // The keycode is printed on failure because the cases have no names.
  for (const Case& c : cases) EXPECT_EQ(Translate(c.key), c.expected) << c.key.key.keysym.sym;
  EXPECT_EQ(translator.ArrowTilt(), std::nullopt);
  translator.SetTyping(false);
  // Editing keys mean something only while typing, so Backspace gives nothing again once it is
  // off.
  EXPECT_EQ(Translate(Key(SDL_KEYDOWN, SDLK_BACKSPACE)), std::nullopt);
  Translate(Key(SDL_KEYDOWN, SDLK_UP));
  EXPECT_EQ(translator.ArrowTilt(), (Tilt{0, -1}));
}

TEST_F(EventTranslatorTest, TypingAndCompositionsArriveWhole) {
  SDL_Event typed{};
  typed.type = SDL_TEXTINPUT;
  // The event's text field is a fixed 32-byte array; these two characters take six bytes and the
  // terminator one.
  std::strcpy(typed.text.text, "山丘");
  EXPECT_EQ(Translate(typed), InputEvent(TextTyped{"山丘"}));

  // A composition longer than SDL's 32-byte event arrives in the extended event, uncut.
  const std::string composition = "树木在山上慢慢地生长着，一年又一年";
  SDL_Event editing{};
  editing.type = SDL_TEXTEDITING_EXT;
  // The extended event points to heap text that its receiver must free with SDL_free, so the copy
  // is made with SDL's own allocator and released after the translation.
  editing.editExt.text = SDL_strdup(composition.c_str());
  editing.editExt.start = 3;
  editing.editExt.length = 2;
  EXPECT_EQ(Translate(editing), InputEvent(TextComposing{composition, 3, 2}));
  SDL_free(editing.editExt.text);
}

TEST_F(EventTranslatorTest, WindowAndApplicationChanges) {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  EXPECT_EQ(Translate(quit), InputEvent(QuitRequested{}));
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_MINIMIZED)), InputEvent(VisibilityChanged{false}));
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_RESTORED)), InputEvent(VisibilityChanged{true}));
  EXPECT_EQ(Translate(Window(SDL_WINDOWEVENT_FOCUS_GAINED)), InputEvent(FocusChanged{true}));
  SDL_Event background{};
  background.type = SDL_APP_DIDENTERBACKGROUND;
  // An app sent to the background and a minimized window both become the same change to not
  // visible.
  EXPECT_EQ(Translate(background), InputEvent(VisibilityChanged{false}));
}

}  // namespace
}  // namespace knoll::platform
