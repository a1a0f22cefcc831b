/*
 * Turns raw finger, wheel and key events into calls on UI handlers and world objects, and into
 * state that game code can poll. The feeding methods only queue events; BeforeSteps refreshes the
 * finger phases, handles the queue in order and then sends Held to world objects that are still
 * pressed. A down event searches the UI first and the world second and keeps what it found in a
 * Press, which the later moves and the up of that finger follow. Handlers may destroy objects, so
 * these are kept as Refs and tested again before use. The finger list changes only within
 * BeforeSteps, so polling gives steady answers between two calls.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>

#include "engine/Object.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiRenderer.h"

namespace knoll {
namespace {

/// How far a finger moves before a press becomes a drag, as a share of the screen's height (about twenty
/// reference pixels).
constexpr float kDragThreshold = 0.0075f;

// Lets code that has only the world find its input system; null before one is made and after it is
// gone.
struct InputSlot {
  InputSystem* input = nullptr;
};

bool TakesPress(const PointerHandler& h) {
  return h.TakesPress();
}
bool TakesDrag(const PointerHandler& h) {
  return h.TakesDrag();
}
bool TakesWheel(const PointerHandler& h) {
  return h.TakesWheel();
}
// Every text handler counts; the function is there because the searches below need a test to call.
bool AnyText(const TextHandler&) {
  return true;
}

/// The first active handler of `object` that `wanted` accepts, looking from component `index` on.
template <class Handler>
Handler* HandlerOf(const Object& object, bool (*wanted)(const Handler&), std::size_t& index) {
  // `index` is left at the match, so a caller that adds one and calls again goes on with the next
  // handler.
  const auto& components = object.Components();
  for (; index < components.size(); ++index) {
    auto* handler = dynamic_cast<Handler*>(components[index].get());
    if (handler && components[index]->IsActive() && wanted(*handler)) return handler;
  }
  return nullptr;
}

/// The nearest object at or above `object`, up to its canvas, with a handler that `wanted` accepts.
template <class Handler>
Object* NearestHandler(Object* object, bool (*wanted)(const Handler&)) {
  // The handler test comes before the canvas test, so a handler on the canvas object itself still
  // counts, while nothing above the canvas does.
  for (Object* at = object; at; at = at->Parent()) {
    std::size_t index = 0;
    if (HandlerOf(*at, wanted, index)) return at;
    if (at->Get<Canvas>()) break;
  }
  return nullptr;
}

/// Calls every handler of the object that `wanted` accepts, as a button and a long press on one object
/// both hear a press. It stops if the object goes.
template <class Call>
void EachHandler(const Ref<Object>& object, bool (*wanted)(const PointerHandler&), Call call) {
  // With handlers at components 0 and 2, the rounds start at 0, 1 and 3: the first two find 0 and
  // 2, and the third finds none and returns. The lookup starts from the object each time, so a
  // handler may change the component list.
  for (std::size_t index = 0; object; ++index) {
    PointerHandler* handler = HandlerOf(*object, wanted, index);
    if (!handler) return;
    call(*handler);
  }
}

}  // namespace

InputSystem::InputSystem(World& world) : world_(world) {
  world_.Statics<InputSlot>().input = this;
  world_.AddSystem(*this);
}

InputSystem::~InputSystem() {
  world_.RemoveSystem(*this);
  // A newer input system of the same world may have taken the slot, so only an entry that points
  // here is cleared.
  auto& slot = world_.Statics<InputSlot>();
  if (slot.input == this) slot.input = nullptr;
}

InputSystem* InputSystem::Of(World& world) {
  return world.Statics<InputSlot>().input;
}

// Feeding.

void InputSystem::Push(Input input) {
  queue_.push_back(std::move(input));
}

void InputSystem::FingerDown(int finger, glm::vec2 device) {
  Input input{Kind::Down};
  input.finger = finger;
  // Converted on arrival, so an event that waits in the queue keeps the point it had under the
  // screen size of that moment.
  input.screen = ScreenOf(world_).FromDevice(device);
  Push(std::move(input));
}

void InputSystem::FingerMoved(int finger, glm::vec2 device) {
  Input input{Kind::Move};
  input.finger = finger;
  input.screen = ScreenOf(world_).FromDevice(device);
  Push(std::move(input));
}

void InputSystem::FingerUp(int finger, glm::vec2 device) {
  Input input{Kind::Up};
  input.finger = finger;
  input.screen = ScreenOf(world_).FromDevice(device);
  Push(std::move(input));
}

void InputSystem::WheelTurned(float notches) {
  Input input{Kind::Wheel};
  input.notches = notches;
  Push(std::move(input));
}

void InputSystem::BackKey() {
  Push(Input{Kind::Back});
}

void InputSystem::TextTyped(std::string text) {
  Input input{Kind::Text};
  input.text = std::move(text);
  Push(std::move(input));
}

void InputSystem::TextComposing(std::string text, int cursor) {
  Input input{Kind::Compose};
  input.text = std::move(text);
  input.cursor = cursor;
  Push(std::move(input));
}

void InputSystem::KeyPressed(EditKey key, bool shift) {
  Input input{Kind::Key};
  input.key = key;
  input.shift = shift;
  Push(std::move(input));
}

// Polling.

int InputSystem::FingerCount() const {
  // A finger that came up stays listed as Ended until the next BeforeSteps, so that polling can
  // see it, but it no longer counts as down.
  return static_cast<int>(std::count_if(fingers_.begin(), fingers_.end(),
                                        [](const Finger& f) { return f.phase != FingerPhase::Ended; }));
}

// The pointer is the front of the list, the finger that has been down longest. When it goes, the
// next finger takes its place without a new Began, so no second press is reported.
bool InputSystem::PointerDown() const {
  return !fingers_.empty() && fingers_.front().phase == FingerPhase::Began;
}
bool InputSystem::PointerHeld() const {
  return !fingers_.empty() && fingers_.front().phase != FingerPhase::Ended;
}
bool InputSystem::PointerUp() const {
  return !fingers_.empty() && fingers_.front().phase == FingerPhase::Ended;
}

// The frame.

void InputSystem::BeforeSteps() {
  // Fingers that ended have been visible for one frame by now. They must go before the queue is
  // read, since a new down with the same id waits for that.
  std::erase_if(fingers_, [](const Finger& f) { return f.phase == FingerPhase::Ended; });
  for (Finger& finger : fingers_) {
    finger.phase = FingerPhase::Stationary;
    finger.delta = {0, 0};
  }
  // Held goes only to presses with this flag cleared. Clearing it before the queue is handled
  // touches the presses of earlier frames and not those about to be added.
  for (Press& press : presses_) press.began = false;
  wheel_ = 0;
  back_ = false;

  // Handling stops at the first event that must wait, and all later ones stay behind it, other
  // fingers' events included, so the order of input is kept.
  while (!queue_.empty() && !Waits(queue_.front())) {
    // Taken off the queue before it is handled, so an event whose handler throws is not tried
    // again.
    const Input input = std::move(queue_.front());
    queue_.pop_front();
    // A handler's error ends the handling of that event only, as an error in a step ends that step.
    try {
      Handle(input);
    } catch (const std::exception& e) {
      world_.ReportError("input", e.what());
    } catch (...) {
      world_.ReportError("input", "unknown error");
    }
  }
  for (std::size_t i = 0; i < presses_.size(); ++i) {
    const Press& press = presses_[i];
    if (!press.began && press.world) Notify(*press.world, &Component::Held, "Held");
  }
}

bool InputSystem::Waits(const Input& input) const {
  // Began and Ended must each last a whole frame, or polling would miss them. For a quick tap with
  // down and up queued together, the first frame handles the down and leaves the up; in the next
  // frame the finger is Stationary and the up goes through. A second down with that id then waits
  // one more frame, until the ended finger is erased.
  if (input.kind != Kind::Down && input.kind != Kind::Up) return false;
  for (const Finger& finger : fingers_)
    if (finger.id == input.finger)
      return finger.phase == FingerPhase::Began || finger.phase == FingerPhase::Ended;
  return false;
}

void InputSystem::Handle(const Input& input) {
  switch (input.kind) {
    case Kind::Down:
      Down(input.finger, input.screen);
      break;
    case Kind::Move:
      Move(input.finger, input.screen);
      break;
    case Kind::Up:
      Up(input.finger, input.screen);
      break;
    case Kind::Wheel:
      WheelAt(input.notches);
      break;
    case Kind::Back:
      back_ = true;
      break;
    case Kind::Text:
      // With no field in focus, typed text is dropped.
      if (TextHandler* field = Focused()) field->Typed(input.text);
      break;
    case Kind::Compose:
      if (TextHandler* field = Focused()) field->Composing(input.text, input.cursor);
      break;
    // Copy, cut and paste are settled here with the clipboard callbacks, and pasted text enters
    // the field as if typed. Other keys go to the field, which answers true when the key ends its
    // focus.
    case Kind::Key: {
      TextHandler* field = Focused();
      if (!field) break;
      if (input.key == EditKey::Copy || input.key == EditKey::Cut) {
        // The text is fetched before a cut deletes the selection it comes from.
        const std::string selected = field->SelectedText();
        if (!selected.empty() && writeClipboard) writeClipboard(selected);
        if (input.key == EditKey::Cut) field->DeleteSelection();
      } else if (input.key == EditKey::Paste) {
        if (readClipboard) field->Typed(readClipboard());
      } else if (field->Key(input.key, input.shift)) {
        Unfocus();
      }
      break;
    }
  }
}

Finger* InputSystem::FindFinger(int id) {
  for (Finger& finger : fingers_)
    if (finger.id == id) return &finger;
  return nullptr;
}

InputSystem::Press* InputSystem::FindPress(int finger) {
  for (Press& press : presses_)
    if (press.finger == finger) return &press;
  return nullptr;
}

void InputSystem::Down(int id, glm::vec2 screen) {
  if (FindFinger(id)) return;  // a second down without an up: the first press goes on
  fingers_.push_back({id, screen, {0, 0}, FingerPhase::Began});
  if (fingers_.size() == 1) pointer_ = screen;

  Press press{id, {}, {}, {}, screen, screen};
  if (Object* hit = RaycastUi(world_, screen)) {
    // Press and drag are searched separately and may end at different objects: for a button inside
    // a draggable list, press is the button and drag is the list.
    press.press = NearestHandler(hit, TakesPress);
    press.drag = NearestHandler(hit, TakesDrag);
    Component* field = nullptr;
    if (Object* holder = NearestHandler(hit, AnyText)) {
      std::size_t index = 0;
      // The search above gave the object; this finds the handler on it again and casts across to
      // its component side, which is what FocusOn takes.
      field = dynamic_cast<Component*>(HandlerOf(*holder, AnyText, index));
    }
    // `field` is still null when the touched UI has no text handler, so touching a plain button
    // takes the focus away from a text field.
    FocusOn(field);
  } else {
    FocusOn(nullptr);
    // The world is asked only when no UI is under the finger, so UI covers the objects behind it.
    press.world = WorldHit(screen);
  }
  // Listed before any handler runs, so if one throws, the finger's later moves and its up still
  // find the press.
  presses_.push_back(press);
  const PointerEvent event{id, screen, screen, {0, 0}};
  EachHandler(press.press, TakesPress, [&](PointerHandler& h) { h.PointerDown(event); });
  if (Object* object = press.world.get()) Notify(*object, &Component::Pressed, "Pressed");
}

void InputSystem::Move(int id, glm::vec2 screen) {
  Finger* finger = FindFinger(id);
  if (!finger) {
    if (fingers_.empty()) pointer_ = screen;  // a mouse moving with no button down, which the wheel follows
    return;
  }
  if (finger->phase == FingerPhase::Ended) return;
  // Moves within one frame add up: steps of 3 and 4 give a delta of 7, until BeforeSteps sets it
  // back to zero.
  finger->delta += screen - finger->position;
  finger->position = screen;
  // A finger that went down in this frame stays Began even if it moves, so that polling does not
  // miss the down.
  if (finger->phase == FingerPhase::Stationary) finger->phase = FingerPhase::Moved;
  if (finger == &fingers_.front()) pointer_ = screen;

  Press* press = FindPress(id);
  if (!press) return;
  const PointerEvent event{id, screen, press->start, screen - press->last};
  // This advances below the drag threshold too, so the first Dragged carries only the latest step;
  // the distance covered before it shows in the event's start point.
  press->last = screen;
  if (!press->drag) return;
  if (!press->dragging) {
    // On a screen 1000 high the threshold is 7.5, so a finger 7 away from its start is still
    // pressing and one 8 away drags. The distance is measured from the start, so slow movement
    // adds up to a drag as well.
    if (glm::length(screen - press->start) < kDragThreshold * static_cast<float>(ScreenOf(world_).height))
      return;
    press->dragging = true;
    // A drag that another handler takes calls the press off.
    if (press->press && press->press != press->drag) {
      // The press is cleared before its handlers hear PointerUp, so the finger's real up sends
      // them neither a second PointerUp nor a click.
      const Ref<Object> calledOff = press->press;
      press->press = {};
      EachHandler(calledOff, TakesPress, [&](PointerHandler& h) { h.PointerUp(event); });
    }
    EachHandler(press->drag, TakesDrag, [&](PointerHandler& h) { h.DragBegan(event); });
  }
  EachHandler(press->drag, TakesDrag, [&](PointerHandler& h) { h.Dragged(event); });
}

void InputSystem::Up(int id, glm::vec2 screen) {
  Finger* finger = FindFinger(id);
  if (!finger) return;
  finger->delta += screen - finger->position;
  finger->position = screen;
  finger->phase = FingerPhase::Ended;
  if (finger == &fingers_.front()) pointer_ = screen;

  Press* found = FindPress(id);
  if (!found) return;
  // Works on a copy and removes the entry first, so a handler that throws cannot leave the press
  // behind to be held forever.
  const Press press = *found;
  std::erase_if(presses_, [id](const Press& p) { return p.finger == id; });
  const PointerEvent event{id, screen, press.start, screen - press.last};
  if (press.dragging) EachHandler(press.drag, TakesDrag, [&](PointerHandler& h) { h.DragEnded(event); });
  if (press.press) {
    EachHandler(press.press, TakesPress, [&](PointerHandler& h) { h.PointerUp(event); });
    // A click needs the finger to come up over the same handler.
    Object* hit = RaycastUi(world_, screen);
    // An object that takes both press and drag keeps its press while dragging, so the dragging
    // flag is what denies it the click.
    if (!press.dragging && hit && NearestHandler(hit, TakesPress) == press.press.get())
      EachHandler(press.press, TakesPress, [&](PointerHandler& h) { h.Click(event); });
  }
  if (Object* object = press.world.get()) Notify(*object, &Component::Released, "Released");
}

void InputSystem::WheelAt(float notches) {
  // The wheel has no position of its own and acts where the pointer last was. Notches that a UI
  // handler takes are not added to wheel_, so the game does not also react to them.
  Object* hit = RaycastUi(world_, pointer_);
  if (Object* holder = hit ? NearestHandler(hit, TakesWheel) : nullptr) {
    EachHandler(Ref<Object>(holder), TakesWheel, [&](PointerHandler& h) { h.Wheel(notches); });
    return;
  }
  wheel_ += notches;
}

// Focus.

TextHandler* InputSystem::Focused() const {
  // The cast gives null when nothing is focused, so callers need just one test.
  return dynamic_cast<TextHandler*>(focus_.get());
}

void InputSystem::Unfocus() {
  FocusOn(nullptr);
}

void InputSystem::FocusOn(Component* handler) {
  // Touching the field that already has the focus changes nothing, so its text input is not
  // restarted.
  if (handler == focus_.get()) return;
  if (TextHandler* old = Focused()) old->FocusChanged(false);
  focus_ = handler;
  // Going from one field to another tells the old one first and then calls textInput(true) with
  // the new area, with no switching off in between.
  if (TextHandler* now = Focused()) {
    now->FocusChanged(true);
    if (textInput) {
      const Object& object = handler->object();
      const Canvas* canvas = Canvas::Of(object);
      const SDL_Rect area = canvas ? DeviceBounds(FrameOf(object), canvas->Scale(), ScreenOf(world_).height)
                                   : SDL_Rect{0, 0, 0, 0};
      textInput(true, area);
    }
  } else if (textInput) {
    textInput(false, {0, 0, 0, 0});
  }
}

// The world.

Object* InputSystem::WorldHit(glm::vec2 screen) {
  const Camera* camera = Camera::Main(world_);
  // Without a physics query or a main camera, no world object can be hit.
  if (!pointQuery || !camera) return nullptr;
  hits_.clear();
  pointQuery(glm::vec2(camera->ScreenToWorld(screen)), hits_);
  // The highest layer and order wins; among equals the first, since the query lists ties as they are drawn,
  // topmost first.
  const PointHit* top = nullptr;
  for (const PointHit& hit : hits_) {
    if (!hit.object) continue;
    // Only a strictly greater layer or order replaces the leader. With layer and order of (1, 5),
    // (2, 0) and (2, 0), the second hit beats the first on its layer, and the third, being equal,
    // does not replace it.
    if (!top || hit.layer > top->layer || (hit.layer == top->layer && hit.order > top->order)) top = &hit;
  }
  return top ? top->object : nullptr;
}

InputSystem::Reach InputSystem::WhatIsUnder(glm::vec2 screen) {
  // Looks in the same order as a press does, UI before world. The flag is true for a UI hit; with
  // nothing there, the object is null and the flag false.
  if (Object* hit = RaycastUi(world_, screen)) return {hit, true};
  return {WorldHit(screen), false};
}

void InputSystem::Notify(Object& object, void (Component::*step)(), const char* name) {
  const Ref<Object> keep(&object);
  // The object and its component count are tested on every round, since a callback may destroy the
  // object or change its components.
  for (std::size_t i = 0; keep && i < object.Components().size(); ++i) {
    Component& component = *object.Components()[i];
    if (component.IsActive()) world_.Guarded(component, step, name);
  }
}

}  // namespace knoll
