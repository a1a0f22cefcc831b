#include "platform/device/Input.h"

#include <SDL.h>

#include <cmath>

#include "platform/device/Accelerometer.h"
#include "platform/device/Display.h"

namespace knoll::platform {
namespace {

/// A moving pointer streams events; waking a frame for each would undo the frame cap.
bool EndsTheWait(const InputEvent& event) {
  return !std::holds_alternative<PointerMove>(event);
}

}  // namespace

Input::Input(Display& display) : display_(display) {
  RefreshSizes();
  if (display_.Headless()) return;
  // Without this hint a long composition of an input method arrives cut at 31 bytes.
  SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
  // SDL starts with text input on, which would turn every key into typing and show an input method at once.
  SDL_StopTextInput();
  if (SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) accelerometer_ = std::make_unique<Accelerometer>();
}

Input::~Input() {
  if (accelerometer_) {
    accelerometer_.reset();
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
  }
}

void Input::Pump() {
  if (display_.Headless()) return;
  RefreshSizes();
  SDL_Event event;
  while (SDL_PollEvent(&event)) Handle(event);
}

void Input::WaitForInput(std::chrono::nanoseconds timeout) {
  if (display_.Headless()) return;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    const auto left =
        std::chrono::ceil<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
    if (left.count() <= 0) return;
    SDL_Event event;
    if (!SDL_WaitEventTimeout(&event, static_cast<int>(left.count()))) return;
    const std::size_t before = queue_.size();
    Handle(event);
    if (queue_.size() > before && EndsTheWait(queue_.back())) {
      Pump();
      return;
    }
  }
}

void Input::Inject(InputEvent event) {
  queue_.push_back(std::move(event));
}

void Input::TakeEvents(std::vector<InputEvent>& into) {
  into.clear();
  into.swap(queue_);
}

Tilt Input::CurrentTilt() const {
  if (injectedTilt_) return *injectedTilt_;
  if (const std::optional<Tilt> arrows = translator_.ArrowTilt()) return *arrows;
  if (accelerometer_) {
    if (const std::optional<Tilt> reading = accelerometer_->Read()) return *reading;
  }
  return {};
}

void Input::StartTextInput(PixelRect area) {
  textInputActive_ = true;
  translator_.SetTyping(true);
  if (display_.Headless()) return;
  // The input method places its window in window points, not drawable pixels.
  const Size window = display_.WindowSize();
  const Size drawable = display_.DrawableSize();
  const float toPointsX = drawable.width > 0 ? static_cast<float>(window.width) / drawable.width : 1;
  const float toPointsY = drawable.height > 0 ? static_cast<float>(window.height) / drawable.height : 1;
  SDL_Rect rect{static_cast<int>(std::lround(area.x * toPointsX)),
                static_cast<int>(std::lround(area.y * toPointsY)),
                static_cast<int>(std::lround(area.width * toPointsX)),
                static_cast<int>(std::lround(area.height * toPointsY))};
  SDL_SetTextInputRect(&rect);
  SDL_StartTextInput();
}

void Input::StopTextInput() {
  textInputActive_ = false;
  translator_.SetTyping(false);
  if (!display_.Headless()) SDL_StopTextInput();
}

std::string Input::ClipboardText() const {
  if (display_.Headless()) return headlessClipboard_;
  char* text = SDL_GetClipboardText();
  std::string copy = text ? text : "";
  SDL_free(text);
  return copy;
}

void Input::SetClipboardText(const std::string& text) {
  if (display_.Headless()) {
    headlessClipboard_ = text;
  } else {
    SDL_SetClipboardText(text.c_str());
  }
}

void Input::Handle(SDL_Event& event) {
  if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
    display_.KeepAspect();
    RefreshSizes();
  }
  if (std::optional<InputEvent> translated = translator_.Translate(event))
    queue_.push_back(std::move(*translated));
  // The long composition's text is the only part of an SDL event that the receiver must free.
  if (event.type == SDL_TEXTEDITING_EXT) {
    SDL_free(event.editExt.text);
    event.editExt.text = nullptr;
  }
}

void Input::RefreshSizes() {
  translator_.SetSizes(display_.WindowSize(), display_.DrawableSize());
}

}  // namespace knoll::platform
