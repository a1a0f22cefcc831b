#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace knoll::bench {

/// Median frame times of the same sprites drawn by a bare SDL loop and by the engine.
struct SpriteFigures {
  double bareMs = 0;
  double engineMs = 0;
  int sprites = 0;
};

SpriteFigures MeasureSprites(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames);

}  // namespace knoll::bench
