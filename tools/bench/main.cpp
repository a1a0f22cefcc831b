// knoll-bench: figures of speed, measured on this machine. Nothing here passes or fails.

#include <cstdio>
#include <string>

#include "platform/device/Display.h"
#include "scenes/Launch.h"
#include "tools/bench/RainBench.h"
#include "tools/bench/SpriteBench.h"

int main(int argc, char** argv) {
  using namespace knoll;
  const int frames = argc > 1 ? std::stoi(argv[1]) : 120;
  auto display = platform::Display::OpenHeadless({540, 1170});
  const bench::SpriteFigures sprites = bench::MeasureSprites(display->Renderer(), AssetDir(), frames);
  std::printf("sprites: %d over four full-screen layers at 540x1170, software renderer\n", sprites.sprites);
  std::printf("  bare SDL loop   %8.2f ms a frame (median)\n", sprites.bareMs);
  std::printf("  engine          %8.2f ms a frame (median)\n", sprites.engineMs);
  std::printf("  engine / bare   %8.2f\n", sprites.engineMs / sprites.bareMs);
  const bench::RainFigures rain = bench::MeasureRain(display->Renderer(), AssetDir(), frames);
  std::printf("rain: a rainy summer noon with a shower, logic of a frame (median, slowest)\n");
  std::printf("  nothing falling %8.3f ms %8.3f ms\n", rain.dryMs, rain.dryWorstMs);
  std::printf("  heaviest rain   %8.3f ms %8.3f ms, %d drops\n", rain.heavyMs, rain.heavyWorstMs, rain.drops);
  std::printf("  rain adds       %8.3f ms a frame\n", rain.heavyMs - rain.dryMs);
  return 0;
}
