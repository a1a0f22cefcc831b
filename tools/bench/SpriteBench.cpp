/*
 * Draws one scattered scene in two ways, with plain SDL copies and through the engine's World and
 * Renderer, and takes the median frame time of each. Scatter makes the placements once and both
 * loops get the same list, so they differ only in how they draw. The bare loop works out its own
 * screen rectangles from PivotOf and ScreenRect, while the engine loop builds objects and a camera
 * from the same constants. Each timed frame ends with a flush of the renderer.
 */
#include "tools/bench/SpriteBench.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <vector>

#include "engine/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Resources.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "tools/bench/Figures.h"

namespace knoll::bench {
namespace {

using Clock = std::chrono::steady_clock;

// The scene: four full-screen layers and small sprites over them, as a full hill has.
constexpr int kLayers = 4;
// The layers count towards the total of 1100, which leaves 1096 small sprites.
constexpr int kSmallSprites = 1100 - kLayers;
// Half the height of the view in world units: 31.5 units fill the screen from top to bottom.
constexpr float kCameraHalfHeight = 15.75f;
constexpr glm::vec2 kCameraCentre{0.5f, 5.25f};
constexpr const char* kLayerPicture = "Land/2summer/hill";
constexpr const char* kSmallPicture = "Trees/prunus";

struct Placement {
  glm::vec2 position;
  float scale;
};

std::vector<Placement> Scatter(unsigned long long seed) {
  platform::Random random(seed);
  std::vector<Placement> placements;
  // A braced list is evaluated from left to right, so x, y and scale are drawn in that order with
  // any compiler.
  for (int i = 0; i < kSmallSprites; ++i)
    placements.push_back({{random.Real(-6, 7), random.Real(-9, 19)}, random.Real(0.6f, 1.1f)});
  return placements;
}

/// The pivot of a picture from the sprite table, as the engine places it.
glm::vec2 PivotOf(const std::filesystem::path& assets, const std::string& path) {
  std::ifstream table(assets / "sprites.csv");
  std::string line;
  while (std::getline(table, line)) {
    // The comma makes the whole name match, so "Trees/prunus" does not find a row that begins with
    // "Trees/prunus2". Searching backwards from position 0 tests the start of the line alone.
    if (line.rfind(path + ",", 0) != 0) continue;
    float width, height, x, y, ppu;
    // Five numbers follow the name and its comma, and all must parse though only the pivot is
    // used. A row that does not parse is passed over.
    if (std::sscanf(line.c_str() + path.size() + 1, "%f,%f,%f,%f,%f", &width, &height, &x, &y, &ppu) == 5)
      return {x, y};
  }
  // The middle of the picture serves when the table cannot be opened or has no usable row.
  return {0.5f, 0.5f};
}

/// Where a picture of that size and pivot, standing at a world point, lies on the screen.
SDL_FRect ScreenRect(glm::vec2 world, glm::vec2 pivot, float pixels, int texW, int texH, int w, int h,
                     float scale) {
  // At a height of 1170 pixels this is 1170 / 31.5, or about 37.1 pixels for a world unit.
  const float pixelsPerUnit = h / (2 * kCameraHalfHeight);
  // A texture 256 pixels wide at 128 pixels a unit is 2 units wide, about 74.3 pixels on that
  // screen at scale 1.
  const float width = texW / pixels * pixelsPerUnit * scale, height = texH / pixels * pixelsPerUnit * scale;
  const float x = w / 2.0f + (world.x - kCameraCentre.x) * pixelsPerUnit - pivot.x * width;
  // World y grows upwards and screen y downwards, hence the minus sign. The pivot is measured from
  // the picture's bottom: with pivot.y at 0 the whole picture stands above its point, with 1 it
  // hangs below.
  const float y = h / 2.0f - (world.y - kCameraCentre.y) * pixelsPerUnit - (1 - pivot.y) * height;
  return {x, y, width, height};
}

/// Draws the scene with plain SDL calls: what drawing costs with nothing of the engine around it.
double BareLoop(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames,
                const std::vector<Placement>& placements) {
  SDL_Texture* layer = IMG_LoadTexture(renderer, (assets / (std::string(kLayerPicture) + ".png")).c_str());
  SDL_Texture* small = IMG_LoadTexture(renderer, (assets / (std::string(kSmallPicture) + ".png")).c_str());
  // A time below zero, which no measurement gives, tells that a picture did not load.
  if (!layer || !small) return -1;
  int w = 0, h = 0, sw = 0, sh = 0, lw = 0, lh = 0;
  SDL_GetRendererOutputSize(renderer, &w, &h);
  SDL_QueryTexture(small, nullptr, nullptr, &sw, &sh);
  SDL_QueryTexture(layer, nullptr, nullptr, &lw, &lh);
  // The layers share one rectangle, worked out before the timing starts. The rectangles of the
  // small sprites are worked out anew within each timed frame.
  const SDL_FRect layerRect = ScreenRect({0, 0}, PivotOf(assets, kLayerPicture), 128, lw, lh, w, h, 1);
  const glm::vec2 smallPivot = PivotOf(assets, kSmallPicture);
  std::vector<double> times;
  for (int f = 0; f < frames; ++f) {
    const auto start = Clock::now();
    SDL_SetRenderDrawColor(renderer, 188, 215, 230, 255);
    SDL_RenderClear(renderer);
    for (int i = 0; i < kLayers; ++i) SDL_RenderCopyF(renderer, layer, nullptr, &layerRect);
    for (const Placement& p : placements) {
      const SDL_FRect to = ScreenRect(p.position, smallPivot, 128, sw, sh, w, h, p.scale);
      SDL_RenderCopyF(renderer, small, nullptr, &to);
    }
    // SDL may only queue the copies until it is flushed. Without this the clock could stop before
    // the pixels are drawn.
    SDL_RenderFlush(renderer);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  SDL_DestroyTexture(layer);
  SDL_DestroyTexture(small);
  return Median(times);
}

/// Draws the same scene as objects of a world through the engine's renderer, with a frame of logic.
double EngineLoop(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames,
                  const std::vector<Placement>& placements) {
  // The world is declared before the resources and the renderer that are built on it, so it is
  // destroyed after them.
  World world;
  Resources resources(world, renderer, assets);
  Object& cameraObject = world.Create("Main Camera");
  cameraObject.SetLocalPosition({kCameraCentre, -10});
  Camera& camera = cameraObject.Add<Camera>();
  // The same half height and centre as in ScreenRect, so that both loops show the same part of the
  // world at the same size.
  camera.size = kCameraHalfHeight;
  for (int i = 0; i < kLayers; ++i) {
    auto& sprite = world.Create("layer").Add<SpriteRenderer>();
    sprite.SetSprite(kLayerPicture);
    sprite.sortingOrder = i;
  }
  for (const Placement& p : placements) {
    Object& tree = world.Create("tree");
    tree.SetLocalPosition({p.position, 0});
    tree.SetLocalScale({p.scale, p.scale, 1});
    auto& sprite = tree.Add<SpriteRenderer>();
    sprite.SetSprite(kSmallPicture);
    // Puts the trees over the background, as the bare loop does by copying the small pictures
    // after the layers.
    sprite.sortingLayer = 1;
  }
  Renderer engine(world, renderer);
  std::vector<double> times;
  for (int f = 0; f < frames; ++f) {
    const auto start = Clock::now();
    // The step is a fixed sixtieth of a second, whatever the frame really took, so a slow machine
    // runs the same logic as a fast one.
    world.Frame(1.0 / 60);
    engine.DrawFrame();
    SDL_RenderFlush(renderer);
    times.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  }
  world.End();
  return Median(times);
}

}  // namespace

SpriteFigures MeasureSprites(SDL_Renderer* renderer, const std::filesystem::path& assets, int frames) {
  const std::vector<Placement> placements = Scatter(7);
  SpriteFigures figures;
  // Alternate the two so that a change in the machine's load falls on both alike.
  std::vector<double> bare, engine;
  // Each loop yields three medians, and the median of those drops a single disturbed round. With
  // 300 frames a round this draws 1800 frames in all.
  for (int round = 0; round < 3; ++round) {
    bare.push_back(BareLoop(renderer, assets, frames, placements));
    engine.push_back(EngineLoop(renderer, assets, frames, placements));
  }
  figures.bareMs = Median(bare);
  figures.engineMs = Median(engine);
  figures.sprites = kLayers + kSmallSprites;
  return figures;
}

}  // namespace knoll::bench
