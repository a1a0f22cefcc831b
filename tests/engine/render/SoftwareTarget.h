#pragma once

#include <filesystem>
#include <random>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/World.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/Screen.h"

namespace knoll::test {

/// A drawable with no display: SDL's software renderer drawing into a surface, whose pixels a test reads.
class SoftwareTarget {
 public:
  SoftwareTarget(int width, int height)
      : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888)),
        renderer_(SDL_CreateSoftwareRenderer(surface_)) {
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
  }
  SoftwareTarget(const SoftwareTarget&) = delete;
  SoftwareTarget& operator=(const SoftwareTarget&) = delete;
  ~SoftwareTarget() {
    SDL_DestroyRenderer(renderer_);
    SDL_FreeSurface(surface_);
  }

  SDL_Renderer* Renderer() const { return renderer_; }
  SDL_Surface* Surface() const { return surface_; }

  /// The colour at a device pixel (top left, y down).
  SDL_Color Pixel(int x, int y) const {
    const auto* row = static_cast<const unsigned char*>(surface_->pixels) + y * surface_->pitch;
    const Uint32 value = reinterpret_cast<const Uint32*>(row)[x];
    SDL_Color c;
    SDL_GetRGBA(value, surface_->format, &c.r, &c.g, &c.b, &c.a);
    return c;
  }

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

/// A folder of its own for the pictures and tables a test makes, removed afterwards.
class AssetFolder {
 public:
  AssetFolder() {
    std::random_device seed;
    path_ = std::filesystem::temp_directory_path() / ("knoll-assets-" + std::to_string(seed()));
    std::filesystem::create_directories(path_);
  }
  ~AssetFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& Path() const { return path_; }

  /// Writes a picture of one colour, or of whatever `paint` sets for each pixel.
  template <class Paint>
  void Picture(const std::string& name, int width, int height, Paint paint) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ABGR8888);
    for (int y = 0; y < height; ++y)
      for (int x = 0; x < width; ++x) {
        const SDL_Color c = paint(x, y);
        auto* row = static_cast<Uint32*>(surface->pixels) + y * surface->pitch / 4;
        row[x] = SDL_MapRGBA(surface->format, c.r, c.g, c.b, c.a);
      }
    const std::filesystem::path file = path_ / (name + ".png");
    std::filesystem::create_directories(file.parent_path());
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
  }
  void Picture(const std::string& name, int width, int height, SDL_Color color) const {
    Picture(name, width, height, [color](int, int) { return color; });
  }
  void Write(const std::string& name, const std::string& text) const {
    std::FILE* file = std::fopen((path_ / name).c_str(), "wb");
    std::fwrite(text.data(), 1, text.size(), file);
    std::fclose(file);
  }

 private:
  std::filesystem::path path_;
};

/// A world drawn on the software renderer, with resources from an asset folder.
struct DrawnWorld {
  DrawnWorld(int width, int height) : target(width, height) {
    Screen& screen = ScreenOf(world);
    screen.width = width;
    screen.height = height;
  }
  // Declared in the order they must be made: the world ends before the renderer it drew on.
  SoftwareTarget target;
  AssetFolder assets;
  World world;
  Resources resources{world, target.Renderer(), assets.Path()};
  knoll::Renderer renderer{world, target.Renderer()};
};

inline bool SameColor(SDL_Color a, SDL_Color b, int slack = 2) {
  return std::abs(a.r - b.r) <= slack && std::abs(a.g - b.g) <= slack && std::abs(a.b - b.b) <= slack;
}

}  // namespace knoll::test
