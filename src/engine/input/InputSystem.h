#pragma once

#include <deque>
#include <functional>
#include <string>
#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/input/PointerHandler.h"
#include "engine/physics/Queries.h"

namespace knoll {

enum class FingerPhase { Began, Moved, Stationary, Ended };

/// A finger on the screen this frame, in screen pixels (bottom left, y up).
struct Finger {
  int id;
  glm::vec2 position;
  glm::vec2 delta;  // since the last frame
  FingerPhase phase;
};

/// Takes the frame's input from the platform and hands it on, before the steps of the frame.
///
/// A press goes to the topmost raycast target of the interface (to the nearest handler above it), and only
/// when none is under the finger to the world: to the topmost collider that the point query finds, whose
/// object's components hear Pressed, then Held on every later frame the finger stays down, then Released.
/// The game also polls the fingers, the pointer, the wheel, the back key and the tilt.
///
/// No press is lost however long a frame is: events wait in order, and a frame takes them until one would
/// change a finger's phase a second time, so a finger that went down and up between two frames is down on
/// one frame and up on the next.
class InputSystem : public System {
 public:
  explicit InputSystem(World& world);
  ~InputSystem() override;
  InputSystem(const InputSystem&) = delete;
  InputSystem& operator=(const InputSystem&) = delete;

  /// The input of a world's run, or null when none was made.
  static InputSystem* Of(World& world);

  // Fed by the platform; positions in device pixels (top left, y down). A move of a finger that is not down
  // moves only the pointer, as a mouse does between presses.
  void FingerDown(int finger, glm::vec2 device);
  void FingerMoved(int finger, glm::vec2 device);
  void FingerUp(int finger, glm::vec2 device);
  void WheelTurned(float notches);
  void BackKey();
  void SetTilt(glm::vec2 tilt) { tilt_ = tilt; }
  void TextTyped(std::string text);
  void TextComposing(std::string text, int cursor);
  void KeyPressed(EditKey key, bool shift = false);

  // Polled by the game.
  /// The fingers of this frame in the order they went down, those that went up this frame included.
  const std::vector<Finger>& Fingers() const { return fingers_; }
  /// Fingers that touch now.
  int FingerCount() const;
  /// The first finger went down, is down, or went up this frame.
  bool PointerDown() const;
  bool PointerHeld() const;
  bool PointerUp() const;
  glm::vec2 PointerPosition() const { return pointer_; }
  /// Notches the wheel turned this frame over no handler of the interface; up is positive.
  float Wheel() const { return wheel_; }
  bool BackPressed() const { return back_; }
  /// The device's tilt as the x and y of gravity in g; (0, 0) at rest.
  glm::vec2 Tilt() const { return tilt_; }
  /// Whether events wait for a later frame.
  bool HasPending() const { return !queue_.empty(); }

  /// Finds the colliders of the world under a point; filled in by the physics.
  std::function<void(glm::vec2 world, std::vector<PointHit>& hits)> pointQuery;
  /// Turns the platform's text input on, over an area of device pixels, or off.
  std::function<void(bool on, SDL_Rect area)> textInput;
  std::function<std::string()> readClipboard;
  std::function<void(const std::string&)> writeClipboard;

  /// What a press at a screen point would reach: an object of the interface, one of the world, or nothing.
  struct Reach {
    Object* object = nullptr;
    bool interface = false;
  };
  Reach WhatIsUnder(glm::vec2 screen);
  /// The text handler that has the focus, or null.
  TextHandler* Focused() const;
  void Unfocus();

  void BeforeSteps() override;

 private:
  enum class Kind { Down, Move, Up, Wheel, Back, Text, Compose, Key };
  struct Input {
    explicit Input(Kind k) : kind(k) {}
    Kind kind;
    int finger = 0;
    glm::vec2 screen{0, 0};
    float notches = 0;
    std::string text;
    int cursor = 0;
    EditKey key = EditKey::Enter;
    bool shift = false;
  };
  struct Press {
    int finger;
    Ref<Object> press, drag;  // the objects of the interface whose handlers have it
    Ref<Object> world;        // or the object of the world it went to
    glm::vec2 start, last;
    bool dragging = false;
    bool began = true;  // went down this frame
  };

  void Push(Input input);
  bool Waits(const Input& input) const;
  void Handle(const Input& input);
  void Down(int finger, glm::vec2 screen);
  void Move(int finger, glm::vec2 screen);
  void Up(int finger, glm::vec2 screen);
  void WheelAt(float notches);
  void FocusOn(Component* handler);
  Object* WorldHit(glm::vec2 screen);
  Finger* FindFinger(int id);
  Press* FindPress(int finger);
  void Notify(Object& object, void (Component::*step)(), const char* name);

  World& world_;
  std::deque<Input> queue_;
  std::vector<Finger> fingers_;
  std::vector<Press> presses_;
  std::vector<PointHit> hits_;
  Ref<Component> focus_;
  glm::vec2 pointer_{0, 0};
  glm::vec2 tilt_{0, 0};
  float wheel_ = 0;
  bool back_ = false;
};

}  // namespace knoll
