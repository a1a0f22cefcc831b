/*
 * Plays the game through the playtest driver on a throwaway data folder and times its frames. The
 * hill is written into the save before the game enters it, and timing starts once the trees are
 * placed. Each of three rounds times undrawn frames and, in a full run, drawn frames and a bare
 * SDL loop that repeats the copies of the last one. A round yields a median and a 99th percentile
 * per loop, and the figures are the medians of these over the rounds. Rest comes last, since it
 * needs a long idle wait.
 */
#include "tools/bench/HillBench.h"

#include <SDL.h>

#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <stdexcept>
#include <vector>

#include "engine/Object.h"
#include "engine/app/Application.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "platform/store/Random.h"
#include "tools/bench/Figures.h"
#include "tools/playtest/Driver.h"

namespace knoll::bench {
namespace {

using platform::Json;
using playtest::Command;
using playtest::Driver;

constexpr int kFlowers = 300, kMushrooms = 25;
constexpr int kRounds = 3;
// A summer noon on a day whose six species bring rain until 23 h.
constexpr const char* kNoon = "2026-06-15T12:00:00";
constexpr const char* kRainyDay = R"({"IDs":[1,2,3,4,5,46]})";
constexpr const char* kHeaviestRain = "2";
// Where plants stand on the hill's grass.
constexpr float kLeft = -4.8f, kRight = 5.6f, kLow = -4.8f, kHigh = 4.2f;
constexpr double kPlacingLimitSeconds = 600, kPlacingStep = 5;
// Idle this long and the hill goes to rest.
constexpr int kRestAfterSeconds = 125, kRestFrames = 20;
constexpr double kUpright = 0.01;  // degrees

// Turns a reply without a true `ok` into an exception, so a failed step ends the run instead of
// leaving figures for a hill that was not set up. A reply that lacks `ok` counts as failed.
Json Must(Driver& driver, const std::string& name, std::vector<std::string> args = {}) {
  Json reply = driver.Run(Command{name, std::move(args)});
  if (!reply.value("ok", false)) throw std::runtime_error(name + ": " + reply.value("error", std::string()));
  return reply;
}

Json Place(platform::Random& random) {
  // Rounds to hundredths: -1.23456 becomes -123.456, then -123, then -1.23. The braces fix the
  // order of the draws, x before y.
  return Json::array({std::round(random.Real(kLeft, kRight) * 100) / 100,
                      std::round(random.Real(kLow, kHigh) * 100) / 100, 0});
}

/// Trees of every species, grown and with long lives ahead, and flowers and mushrooms among them.
void PlantHill(Driver& driver, int trees) {
  // The fixed seed plants the same hill for the same number of trees. All three lists draw from
  // this one sequence, so another tree count also changes the flowers and mushrooms.
  platform::Random random(7);
  Json treeList = Json::array(), flowers = Json::array(), mushrooms = Json::array();
  for (int i = 0; i < trees; ++i)
    treeList.push_back({{"Species", random.Integer(1, 43)},
                        {"Birthday", "2026-06-0" + std::to_string(random.Integer(1, 10)) + "T09:00:00"},
                        {"Scale", {1.1, 1.1, 1}},
                        {"Position", Place(random)},
                        {"LayerValue", 1},
                        {"LeftDay", 100}});
  for (int i = 0; i < kFlowers; ++i)
    flowers.push_back({{"Flower", random.Integer(0, 14)},
                       {"Birthday", "2026-06-13T09:00:00"},
                       {"Scale", {1.2, 1.2}},
                       {"Pos", Place(random)},
                       {"LayerValue", 1},
                       {"LeftDay", 8},
                       {"Color", random.Integer(0, 7)}});
  for (int i = 0; i < kMushrooms; ++i)
    mushrooms.push_back({{"Index", random.Integer(0, 8)},
                         {"Birthday", "2026-06-14T09:00:00"},
                         {"Scale", {1.2, 1.2}},
                         {"Pos", Place(random)},
                         {"LayerValue", 1}});
  // Each list travels as one JSON text in the last argument of `put`.
  Must(driver, "put", {"Save1.hlf", "all_my_trees", treeList.dump()});
  Must(driver, "put", {"Save1.hlf", "all_flowers", flowers.dump()});
  Must(driver, "put", {"Save1.hlf", "all_champigons", mushrooms.dump()});
  Must(driver, "put", {"Save1.hlf", "all_my_cards", "[]"});
  Must(driver, "put", {"prefs", "rainLimit", kHeaviestRain});
}

int Count(Driver& driver, const std::string& component) {
  return Must(driver, "count", {component}).value("count", 0);
}

/// Waits until every tree stands on the hill.
void AwaitTrees(Driver& driver, int trees) {
  // Counts before it waits, so a finished hill costs no wait. The limit must be exceeded, not just
  // reached: the exception comes at 605, after 121 waits of 5.
  for (double waited = 0; Count(driver, "TreeSelf") < trees; waited += kPlacingStep) {
    if (waited > kPlacingLimitSeconds) throw std::runtime_error("the trees were not all placed");
    Must(driver, "wait", {std::to_string(kPlacingStep)});
  }
}

/// One copy of the bare loop: a sprite of the last frame as SDL takes it.
struct Copy {
  // Borrowed, not owned: the copies are used up before the game runs its next frame.
  SDL_Texture* texture;
  SDL_FRect to;
  double angle;
  SDL_RendererFlip flip;
  SDL_Color tint;
};

/// The world sprites of the last frame, in the order and at the places the engine drew them.
std::vector<Copy> CopiesOfLastFrame(Application& game) {
  std::vector<Copy> copies;
  const Camera* camera = Camera::Main(game.world());
  int width = 0, height = 0;
  // Without a camera or an output size nothing can be mapped to pixels. The list then comes back
  // empty, and the bare loop times a clear alone.
  if (!camera || SDL_GetRendererOutputSize(game.renderer().Batch().Target(), &width, &height) != 0)
    return copies;
  // World to device pixels, as the engine places them: the device's y runs down.
  const float ppu = camera->PixelsPerUnit();
  const glm::vec3 eye = camera->object().Position();
  // With 100 pixels per unit, the eye at (1, 2) and an output of 800 by 600, the offset is (300,
  // 500). The point (1, 2) then lands at (100 + 300, -200 + 500) = (400, 300), the middle.
  const glm::vec2 scale{ppu, -ppu}, offset{width * 0.5f - eye.x * ppu, height * 0.5f + eye.y * ppu};
  for (const SpriteRenderer* sprite : game.renderer().Drawn()) {
    SDL_Texture* texture = sprite->sprite.texture ? sprite->sprite.texture->Handle() : nullptr;
    if (!texture) continue;
    glm::vec2 c[4];
    sprite->WorldCorners(c);
    for (glm::vec2& corner : c) corner = corner * scale + offset;
    // Corners 1 and 3 are the neighbours of corner 0, and corner 2 lies opposite. The two edges
    // therefore give width and height, and the midpoint of 0 and 2 the centre, however the sprite
    // is turned.
    const glm::vec2 across = c[1] - c[0], up = c[3] - c[0];
    const float w = glm::length(across), h = glm::length(up);
    const glm::vec2 centre = (c[0] + c[2]) * 0.5f;
    const bool mirrored = across.x * up.y - across.y * up.x < 0;
    const int flip =
        (sprite->flipX != mirrored ? SDL_FLIP_HORIZONTAL : 0) | (sprite->flipY ? SDL_FLIP_VERTICAL : 0);
    // An upright sprite is copied without a turn, as the engine copies it.
    const double angle = std::atan2(across.y, across.x) * 180 / M_PI;
    copies.push_back({texture,
                      {centre.x - w / 2, centre.y - h / 2, w, h},
                      std::abs(angle) < kUpright ? 0 : angle,
                      static_cast<SDL_RendererFlip>(flip),
                      {ChannelByte(sprite->color.r), ChannelByte(sprite->color.g),
                       ChannelByte(sprite->color.b), ChannelByte(sprite->color.a)}});
  }
  return copies;
}

}  // namespace

HillFigures MeasureHill(int trees, int frames, bool full) {
  // A writable array, because mkdtemp puts the folder's real name in place of the X's.
  char pattern[] = "/tmp/knoll-bench-hill-XXXXXX";
  const std::filesystem::path folder = ::mkdtemp(pattern);
  HillFigures figures;
  {
    // The inner scope closes the driver before its data folder is removed.
    playtest::DriverOptions options;
    options.launch.dataDir = folder;
    options.launch.edition = LaunchOptions::Edition::international;
    options.now = *platform::DateTime::FromIso(kNoon);
    Driver driver(options);
    Must(driver, "server", {"reply", "cards/", "200", kRainyDay});
    PlantHill(driver, trees);
    Must(driver, "enter", {"en"});
    // The reply is dropped, so a tap that fails here does not end the run, unlike the steps around
    // it.
    driver.Run(Command{"tap", {"announce-next"}});
    AwaitTrees(driver, trees);
    figures.trees = Count(driver, "TreeSelf");
    figures.flowers = Count(driver, "Sunflower");
    figures.mushrooms = Count(driver, "Champignon");
    // A snapshot from before the timing; the number of drops can change while the rounds run.
    figures.drops = Count(driver, "Raindrop");

    // Alternate the two loops so that a change in the machine's load falls on both alike.
    std::vector<double> undrawn50, undrawn99, logic50, logic99, draw50, draw99, bare50, bare99;
    for (int round = 0; round < kRounds; ++round) {
      // Logic alone: frames that are not drawn, one at a time.
      std::vector<double> logic;
      for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        // The time spans the whole command, so the driver's own handling and the check of the
        // reply are in it.
        Must(driver, "frames", {"1"});
        logic.push_back(MillisecondsSince(start));
      }
      // With 100 frames these read the sorted times at index 50 and index 99, so the 99th
      // percentile is then the slowest frame.
      undrawn50.push_back(Percentile(logic, 0.5));
      undrawn99.push_back(Percentile(logic, 0.99));
      // In a run that is not full the vectors for drawn frames stay empty, and Median turns them
      // into 0.
      if (!full) continue;
      const Json measured = Must(driver, "measure", {std::to_string(frames)});
      logic50.push_back(measured["logic_ms"]["p50"]);
      logic99.push_back(measured["logic_ms"]["p99"]);
      draw50.push_back(measured["draw_ms"]["p50"]);
      draw99.push_back(measured["draw_ms"]["p99"]);
      Application& game = *driver.Game();
      SDL_Renderer* target = game.renderer().Batch().Target();
      // Taken anew in each round, straight after the drawn frames, so the loop repeats what the
      // engine has just drawn.
      const std::vector<Copy> copies = CopiesOfLastFrame(game);
      std::vector<double> bare;
      for (int f = 0; f < frames; ++f) {
        const auto start = std::chrono::steady_clock::now();
        // The clip rectangle is renderer state that outlasts a frame; null lifts one that is still
        // set.
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawColor(target, 188, 215, 230, 255);
        SDL_RenderClear(target);
        for (const Copy& copy : copies) {
          // Tint and alpha belong to the texture, not to the copy. Sprites that share a texture
          // may differ in both, so they are set before each copy.
          SDL_SetTextureColorMod(copy.texture, copy.tint.r, copy.tint.g, copy.tint.b);
          SDL_SetTextureAlphaMod(copy.texture, copy.tint.a);
          // The null centre makes SDL turn the rectangle about its own middle, the point it was
          // laid around.
          SDL_RenderCopyExF(target, copy.texture, nullptr, &copy.to, copy.angle, nullptr, copy.flip);
        }
        // SDL may queue the copies; without the flush the clock could stop before they were
        // carried out.
        SDL_RenderFlush(target);
        bare.push_back(MillisecondsSince(start));
      }
      bare50.push_back(Percentile(bare, 0.5));
      bare99.push_back(Percentile(bare, 0.99));
    }
    figures.rssMb = Must(driver, "measure", {"1"})["rss_mb"];
    // Of three rounds the middle one counts: 4, 9 and 5 ms give 5, so one disturbed round does not
    // set the figure.
    figures.logicUndrawn = {Median(undrawn50), Median(undrawn99)};
    figures.logic = {Median(logic50), Median(logic99)};
    figures.draw = {Median(draw50), Median(draw99)};
    if (full) {
      figures.bareDraw = {Median(bare50), Median(bare99)};
      Must(driver, "wait", {std::to_string(kRestAfterSeconds)});
      // Ends the run if the hill is still awake, so that no waking frame is reported as a rested
      // one.
      Must(driver, "expect-look", {"resting", "true"});
      const Json rested = Must(driver, "measure", {std::to_string(kRestFrames)});
      figures.restFps = driver.Game()->TargetFps();
      figures.restFrameMs = rested["logic_ms"]["p50"].get<double>() + rested["draw_ms"]["p50"].get<double>();
      // A rested frame of 5 ms at 10 frames a second keeps a core busy for 50 ms of each second: 5
      // * 10 / 1000 = 0.05.
      figures.restCoreShare = figures.restFrameMs * figures.restFps / 1000;
    }
  }
  std::error_code ignored;
  std::filesystem::remove_all(folder, ignored);
  return figures;
}

}  // namespace knoll::bench
