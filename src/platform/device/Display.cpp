/*
 * Opens the drawing target in one of two ways: a real window with a hardware or software renderer,
 * or a surface in memory with a software renderer. Both fill renderer_, so sizing, presenting and
 * reading back share the same code. A null window_ marks the headless case, where questions about
 * the window get fixed answers and changes to it do nothing. After a resize, KeepAspect works from
 * the window's present size and lastWindowSize_.
 */
#include "platform/device/Display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>
#include <string_view>

#include "platform/device/Log.h"

namespace knoll::platform {
namespace {

constexpr const char* kNoDisplay =
    "Knoll needs a display to open its window and found none (is DISPLAY or WAYLAND_DISPLAY set?)";

/// Video drivers that SDL falls back on when it finds no screen. They draw nowhere, which suits tests but
/// would leave a player looking at nothing.
bool DrawsNowhere(std::string_view driver) {
  return driver == "offscreen" || driver == "dummy";
}

// The room for windows on the first display, without task bars and the like. When SDL cannot tell,
// 1080 by 1920 stands in, so OpenWindow still has an area to work from.
Size UsableArea() {
  SDL_Rect bounds{};
  if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return {1080, 1920};
  return {bounds.w, bounds.h};
}

void SetIcon(SDL_Window* window, const std::string& path) {
  SDL_Surface* icon = IMG_Load(path.c_str());
  if (!icon) throw std::runtime_error("cannot read the window icon " + path + ": " + IMG_GetError());
  // SDL takes its own copy of the icon here, so the surface can be freed straight after.
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

// Returns null when the software renderer fails too, which OpenWindow checks for.
SDL_Renderer* CreateRenderer(SDL_Window* window) {
  if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) return renderer;
  Log(std::string("没有硬件渲染器，改用软件渲染: ") + SDL_GetError());
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

std::unique_ptr<Display> Display::OpenWindow(const WindowOptions& options) {
  // Android sends its back key as a key only when asked to; elsewhere the hint does nothing.
  SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw std::runtime_error(kNoDisplay);
  // The driver has a name only once video has started, so this test must follow SDL_InitSubSystem.
  if (DrawsNowhere(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(kNoDisplay);
  }
  std::unique_ptr<Display> display(new Display);

  const Size size = DefaultWindowSize(UsableArea());
  display->window_ =
      SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width,
                       size.height, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!display->window_) {
    // The destructor stops video only when window_ is set, so this path undoes SDL_InitSubSystem
    // itself.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(std::string("cannot open the window: ") + SDL_GetError());
  }
  // From here on the display's destructor closes what was opened.
  display->lastWindowSize_ = size;
  const Size smallest = MinimumWindowSize();
  SDL_SetWindowMinimumSize(display->window_, smallest.width, smallest.height);
  SetIcon(display->window_, options.iconPath);

  display->renderer_ = CreateRenderer(display->window_);
  if (!display->renderer_)
    throw std::runtime_error(std::string("cannot draw in the window: ") + SDL_GetError());
  return display;
}

std::unique_ptr<Display> Display::OpenHeadless(Size size) {
  if (size.width <= 0 || size.height <= 0) throw std::invalid_argument("a headless display needs a size");
  std::unique_ptr<Display> display(new Display);
  display->surface_ = SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGBA32);
  if (!display->surface_) throw std::runtime_error(std::string("cannot make the picture: ") + SDL_GetError());
  // The renderer draws straight into surface_, so the surface must outlive it.
  display->renderer_ = SDL_CreateSoftwareRenderer(display->surface_);
  if (!display->renderer_)
    throw std::runtime_error(std::string("cannot draw the picture: ") + SDL_GetError());
  return display;
}

// The renderer goes first because it draws into the surface or the window. Video is stopped only
// for a real window, matching the start in OpenWindow; OpenHeadless never starts it.
Display::~Display() {
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (surface_) SDL_FreeSurface(surface_);
  if (window_) {
    SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
  }
}

Size Display::DrawableSize() const {
  Size size;
  SDL_GetRendererOutputSize(renderer_, &size.width, &size.height);
  return size;
}

Size Display::WindowSize() const {
  if (!window_) return DrawableSize();
  Size size;
  SDL_GetWindowSize(window_, &size.width, &size.height);
  return size;
}

bool Display::Visible() const {
  // A picture in memory has no window to hide, so it counts as visible; Focused treats it
  // likewise.
  if (!window_) return true;
  const Uint32 flags = SDL_GetWindowFlags(window_);
  return (flags & SDL_WINDOW_SHOWN) && !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

bool Display::Focused() const {
  return !window_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_INPUT_FOCUS);
}

void Display::SetScreenSleep(bool allowed) {
  if (!window_) return;
  if (allowed) {
    SDL_EnableScreenSaver();
  } else {
    SDL_DisableScreenSaver();
  }
}

void Display::Present() {
  SDL_RenderPresent(renderer_);
}

Image Display::ReadPixels() const {
  Image image;
  const Size size = DrawableSize();
  image.width = size.width;
  image.height = size.height;
  // Four bytes a pixel with no padding between rows: 1080 by 1920 takes 8,294,400 bytes, 4,320 to
  // a row. The cast comes first so that the product is worked out in std::size_t rather than int.
  image.rgba.resize(static_cast<std::size_t>(size.width) * size.height * 4);
  if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, image.rgba.data(), size.width * 4) !=
      0) {
    throw std::runtime_error(std::string("cannot read the picture back: ") + SDL_GetError());
  }
  return image;
}

void Display::KeepAspect() {
  if (!window_) return;
  // A maximised or full-screen window belongs to the window system; the drawing letterboxes inside it.
  if (SDL_GetWindowFlags(window_) &
      (SDL_WINDOW_MAXIMIZED | SDL_WINDOW_FULLSCREEN | SDL_WINDOW_FULLSCREEN_DESKTOP)) {
    return;
  }
  const Size now = WindowSize();
  const Size wanted = AspectCorrected(now, lastWindowSize_);
  if (wanted != now) SDL_SetWindowSize(window_, wanted.width, wanted.height);
  // The size asked for, not the one the player dragged to, is the starting point of the next
  // correction.
  lastWindowSize_ = wanted;
}

}  // namespace knoll::platform
