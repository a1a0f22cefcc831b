#pragma once

#include <filesystem>

struct SDL_Renderer;

namespace knoll::bench {

/// Median and slowest logic times of a frame on a rainy hill, with the heaviest rain the setting allows and
/// with nothing falling, and the drops that fell.
struct RainFigures {
  double heavyMs = 0;
  double heavyWorstMs = 0;
  double dryMs = 0;
  double dryWorstMs = 0;
  int drops = 0;
};

RainFigures MeasureRain(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames);

}  // namespace knoll::bench
