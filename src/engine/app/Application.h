#pragma once

#include <memory>
#include <vector>

#include "engine/Services.h"
#include "engine/World.h"
#include "platform/device/InputEvent.h"

namespace knoll {
namespace platform {
class Display;
}

class InputSystem;
class Renderer;
class Resources;
class UiRenderer;

/// What the application state publishes for the run: the window's state as the game sees it.
struct ApplicationState {
  bool focused = true;
  bool visible = true;
  bool quitRequested = false;
  double targetFps = 60;
  /// The display may dim and sleep by itself.
  bool screenMaySleep = false;
};

/// One run of the game on a display: the world and the engine's systems, fed by the platform each frame.
/// The devices (display, input, sound, HTTP) belong to the caller and outlive the application.
class Application {
 public:
  static constexpr double kDefaultFps = 60;

  Application(Services services, platform::Display& display);
  ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  World& world() { return *world_; }
  Renderer& renderer() { return *renderer_; }
  platform::Display& display() { return display_; }

  /// One frame of `realDelta` seconds: the platform's events go to the input, HTTP moves on, the world
  /// takes its steps, and, when asked and the window can be seen, the frame is drawn and shown.
  void Frame(double realDelta, bool draw);
  /// Draws the frame without showing it, as a screenshot wants.
  void Draw();

  bool QuitRequested() const;
  double TargetFps() const;

 private:
  void Feed(const platform::InputEvent& event);

  platform::Display& display_;
  std::unique_ptr<World> world_;
  std::unique_ptr<Resources> resources_;
  std::unique_ptr<InputSystem> input_;
  std::unique_ptr<Renderer> renderer_;
  std::unique_ptr<UiRenderer> ui_;
  std::vector<platform::InputEvent> events_;
  bool screenMaySleep_ = false;
};

}  // namespace knoll
