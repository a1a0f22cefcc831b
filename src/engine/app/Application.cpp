/*
 * Runs one game on a display: the constructor builds a world and its systems around the given
 * services, and each call of Frame then carries device events into the input system, steps the
 * world and draws. Callbacks set here connect the input system to physics, the clipboard and the
 * text keyboard, so it needs to know none of those devices. ApplicationState holds what the window
 * reports and what the caller's loop asks for through the getters at the end. Systems are built in
 * order of need, since the UI renderer takes the renderer, and the destructor takes them down by
 * hand.
 */
#include "engine/app/Application.h"

#include <chrono>

#include "platform/device/Notifier.h"
#include "platform/store/DeviceClock.h"

#include <variant>

#include "engine/input/InputSystem.h"
#include "engine/physics/PhysicsSystem.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"
#include "engine/ui/UiRenderer.h"
#include "platform/device/Display.h"
#include "platform/device/Http.h"
#include "platform/device/Input.h"
#include "platform/device/Log.h"

namespace knoll {
namespace {

// Joins several lambdas into one object whose call operator is the overload set of them all, so
// std::visit picks the lambda by the event's type. An event type that no lambda accepts fails to
// compile.
template <class... F>
struct Visitor : F... {
  using F::operator()...;
};
// Deduces the base types from the braces, since the type of a lambda has no name to write.
template <class... F>
Visitor(F...) -> Visitor<F...>;

glm::vec2 Vec(platform::PixelPoint p) {
  return {p.x, p.y};
}

}  // namespace

Application::Application(Services services, platform::Display& display)
    : display_(display), world_(std::make_unique<World>()) {
  World& world = *world_;
  // The parameter is moved from here, so the code below reads the services through `platform`.
  Statics<Services>() = std::move(services);
  Statics<ApplicationState>();
  Services& platform = Platform();
  world.onError = [](const std::string& error) { platform::Log(error); };
  // A component that ends the game asks for the same quit as the window's close button.
  if (!platform.quit) platform.quit = [&world] { world.Statics<ApplicationState>().quitRequested = true; };

  resources_ = std::make_unique<Resources>(world, display.Renderer(), platform.assetDir);
  input_ = std::make_unique<InputSystem>(world);
  PhysicsSystem& physics = PhysicsSystem::Of(world);
  // The callback holds a reference to the physics system, which came from the world; the
  // destructor drops input_ before world_, so the callback goes first.
  input_->pointQuery = [&physics](glm::vec2 point, std::vector<PointHit>& hits) {
    hits = physics.PointQuery(point);
  };
  // With no input device these callbacks stay empty, and the input system tests each one before it
  // calls it.
  if (platform::Input* device = platform.input) {
    input_->textInput = [device](bool on, SDL_Rect area) {
      if (on)
        device->StartTextInput({float(area.x), float(area.y), float(area.w), float(area.h)});
      else
        device->StopTextInput();
    };
    input_->readClipboard = [device] { return device->ClipboardText(); };
    input_->writeClipboard = [device](const std::string& text) { device->SetClipboardText(text); };
  }
  renderer_ = std::make_unique<Renderer>(world, display.Renderer());
  ui_ = std::make_unique<UiRenderer>(world, *renderer_);
  renderer_->AddOverlay(*ui_);
}

Application::~Application() {
  // The objects go first, while the systems their components talk to are still there.
  world_->End();
  // The overlay is taken out while both it and the renderer exist; ui_ was built on the renderer,
  // so it also goes before it.
  renderer_->RemoveOverlay(*ui_);
  ui_.reset();
  renderer_.reset();
  input_.reset();
  resources_.reset();
  // The world goes last because the input system's destructor still removes itself from it.
  world_.reset();
}

void Application::Feed(const platform::InputEvent& event) {
  ApplicationState& state = Statics<ApplicationState>();
  // Pointer, wheel, back and text events only join the input system's queue here and are handled
  // in its BeforeSteps; quit, focus and visibility are written at once.
  std::visit(Visitor{
                 [&](const platform::PointerDown& e) { input_->FingerDown(e.finger, Vec(e.position)); },
                 [&](const platform::PointerMove& e) { input_->FingerMoved(e.finger, Vec(e.position)); },
                 [&](const platform::PointerUp& e) { input_->FingerUp(e.finger, Vec(e.position)); },
                 [&](const platform::WheelTurned& e) { input_->WheelTurned(e.steps); },
                 [&](const platform::BackPressed&) { input_->BackKey(); },
                 [&](const platform::TextTyped& e) { input_->TextTyped(e.text); },
                 [&](const platform::TextComposing& e) { input_->TextComposing(e.text, e.cursor); },
                 [&](const platform::EditKeyPressed& e) { input_->KeyPressed(e.key, e.shift); },
                 [&](const platform::QuitRequested&) { state.quitRequested = true; },
                 [&](const platform::FocusChanged& e) { state.focused = e.focused; },
                 [&](const platform::VisibilityChanged& e) { state.visible = e.visible; },
             },
             event);
}

void Application::Frame(double realDelta, bool draw) {
  World& world = *world_;
  Services& platform = Platform();
  // Input and drawing both derive from the drawable's size, which a resize may change at any frame.
  const platform::Size drawable = display_.DrawableSize();
  // The size goes in before Feed runs, because the input system converts each finger position
  // through this Screen at the moment it queues it.
  Screen& screen = ScreenOf(world);
  screen.width = drawable.width;
  screen.height = drawable.height;
  if (platform.input) {
    platform.input->TakeEvents(events_);
    for (const platform::InputEvent& event : events_) Feed(event);
    const platform::Tilt tilt = platform.input->CurrentTilt();
    input_->SetTilt({tilt.x, tilt.y});
  }
  if (platform.http) platform.http->Pump();
  // Notifications set for later are shown by the device clock, which a scripted run may move.
  if (platform.notifier && platform.clock)
    platform.notifier->Pump(
        std::chrono::system_clock::time_point(platform.clock->UtcNow().TimePoint().time_since_epoch()));
  world.Frame(realDelta);
  // Read after world.Frame, so a change made by a step counts in the same frame. The display is
  // told only when the value changes; both flags start as false, so a game that leaves it alone
  // causes no call.
  if (const bool maySleep = world.Statics<ApplicationState>().screenMaySleep; maySleep != screenMaySleep_) {
    screenMaySleep_ = maySleep;
    display_.SetScreenSleep(maySleep);
  }
  // The world has already stepped, so skipping this leaves out the picture and nothing else.
  if (draw && display_.Visible()) {
    Draw();
    display_.Present();
  }
}

void Application::Draw() {
  renderer_->DrawFrame();
}

bool Application::QuitRequested() const {
  return world_->Statics<ApplicationState>().quitRequested;
}

// Read anew on each call, so the caller's loop follows a rate that the game changes while it runs.
double Application::TargetFps() const {
  return world_->Statics<ApplicationState>().targetFps;
}

}  // namespace knoll
