#pragma once

#include <memory>
#include <string>

#include "platform/device/Image.h"
#include "platform/device/WindowSize.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Window;

namespace knoll::platform {

struct WindowOptions {
  std::string title;
  std::string iconPath;  // a PNG file
};

/// Where the game draws: a resizable portrait window on a screen, or for tests, the playtest and screenshots,
/// a picture in memory that needs no display. Both give an SDL renderer that draws in pixels of the picture
/// (on a HiDPI screen, pixels of the screen rather than window points).
class Display {
 public:
  /// Opens the window with an accelerated renderer, or a software one where there is none. Throws
  /// std::runtime_error with one line for the player when there is no display or the icon cannot be read.
  static std::unique_ptr<Display> OpenWindow(const WindowOptions& options);

  /// A picture of `size` pixels drawn by the software renderer. Needs no display and touches no window
  /// system.
  static std::unique_ptr<Display> OpenHeadless(Size size);

  ~Display();
  Display(const Display&) = delete;
  Display& operator=(const Display&) = delete;

  SDL_Renderer* Renderer() const { return renderer_; }
  bool Headless() const { return window_ == nullptr; }

  /// The size of the picture in pixels: what the renderer draws into and what pointer positions refer to.
  Size DrawableSize() const;

  /// The window's size in the window system's points; the same as the drawable size when headless.
  Size WindowSize() const;

  /// False while the window is hidden or minimised: nothing should be drawn then.
  bool Visible() const;
  bool Focused() const;

  /// Lets the screen sleep and the screen saver start, or keeps them away (the default).
  void SetScreenSleep(bool allowed);

  /// Shows what was drawn since the last call.
  void Present();

  /// What the renderer holds now. Read before Present: a presented window may keep nothing.
  Image ReadPixels() const;

  /// Brings the window back to the portrait shape after the player resized it. Input calls it.
  void KeepAspect();

 private:
  Display() = default;

  SDL_Window* window_ = nullptr;
  SDL_Surface* surface_ = nullptr;  // the picture of a headless display
  SDL_Renderer* renderer_ = nullptr;
  Size lastWindowSize_;
};

}  // namespace knoll::platform
