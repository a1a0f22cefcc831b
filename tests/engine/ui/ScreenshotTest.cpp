#include <cmath>

#include <gtest/gtest.h>

#include "Interface.h"
#include "engine/render/Camera.h"
#include "engine/render/SpriteMask.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/UiText.h"

namespace knoll::test {
namespace {

SDL_Color Mix(SDL_Color a, SDL_Color b, float t) {
  const auto channel = [t](Uint8 x, Uint8 y) {
    return static_cast<Uint8>(x + (y - x) * std::clamp(t, 0.0f, 1.0f));
  };
  return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

/// A soft round dab of colour, darker toward the lower right as if lit from the upper left.
auto Dab(SDL_Color light, SDL_Color dark) {
  return [=](int x, int y) {
    const float dx = (x - 63.5f) / 64, dy = (y - 63.5f) / 64;
    const float r = std::sqrt(dx * dx + dy * dy);
    SDL_Color c = Mix(light, dark, (dx + dy + 1) * 0.6f);
    c.a = static_cast<Uint8>(255 * std::clamp((1 - r) * 8, 0.0f, 1.0f));
    return c;
  };
}

/// Draws on the software renderer, with no display, a hill of tinted, masked and ordered sprites under a
/// panel of wrapped text in three languages with an emoji, and keeps it as a picture in the build folder.
TEST(Screenshot, TintedMaskedOrderedSpritesAndWrappedText) {
  Interface ui;
  World& world = ui.scene.world;
  AssetFolder& assets = ui.scene.assets;
  assets.Picture("sky", 4, 256, [](int, int y) {
    return Mix({126, 170, 214, 255}, {246, 226, 196, 255}, y / 255.0f);
  });
  assets.Picture("hill", 800, 480, [](int x, int y) {
    const float dx = (x - 399.5f) / 400, dy = (y - 479.0f) / 479;
    SDL_Color c = Mix({150, 190, 100, 255}, {88, 130, 70, 255}, (dx + 1) * 0.5f);
    c.a = dx * dx + dy * dy < 1 ? 255 : 0;
    return c;
  });
  assets.Picture("crown", 128, 128, Dab({255, 255, 255, 255}, {150, 150, 150, 255}));
  assets.Picture("trunk", 16, 64, SDL_Color{110, 80, 56, 255});
  assets.Picture("paper", 48, 48, [](int x, int y) {
    const bool edge = x < 6 || y < 6 || x > 41 || y > 41;
    return edge ? SDL_Color{168, 128, 88, 255} : SDL_Color{250, 242, 224, 240};
  });
  assets.Write("sprites.csv",
               "path,width,height,pivot_x,pivot_y,pixels_per_unit\n"
               "sky,4,256,0.5,0.5,0.4\nhill,800,480,0.5,0,128\ntrunk,16,64,0.5,0,48\n");

  Camera& camera = world.Create("camera").Add<Camera>();
  camera.size = 5;
  camera.background = {0.2f, 0.2f, 0.25f, 1};
  const auto sprite = [&](const char* picture, glm::vec2 at, glm::vec2 scale, SortingLayer layer, int order,
                          Color tint) -> SpriteRenderer& {
    Object& object = world.Create(picture);
    object.SetPosition({at, 0});
    object.SetLocalScale({scale, 1});
    SpriteRenderer& s = object.Add<SpriteRenderer>();
    s.SetSprite(picture);
    s.SetSortingLayer(layer);
    s.sortingOrder = order;
    s.color = tint;
    return s;
  };
  sprite("sky", {0, 0}, {0.5f, 0.017f}, SortingLayer::Backdrop, 0, {});
  sprite("hill", {-1, -5}, {1, 0.75f}, SortingLayer::Hill, 0, {});
  sprite("hill", {2.5f, -5}, {0.8f, 0.55f}, SortingLayer::Hill, -1, {0.85f, 0.9f, 1, 1});
  const Color tints[] = {{0.45f, 0.7f, 0.35f, 1},
                         {0.95f, 0.7f, 0.75f, 1},
                         {0.9f, 0.55f, 0.25f, 1},
                         {0.35f, 0.55f, 0.4f, 1},
                         {0.8f, 0.85f, 0.4f, 1.6f}};
  for (int i = 0; i < 5; ++i) {
    const glm::vec2 foot{-1.8f + i * 0.9f, -2.3f - (i % 2) * 0.6f};
    const int order = static_cast<int>(-1000 * foot.y);  // lower on the screen, further in front
    sprite("trunk", foot, {1, 1}, SortingLayer::Rock, order, {});
    sprite("crown", foot + glm::vec2(0, 1.6f), {1.3f, 1.2f}, SortingLayer::Rock, order + 1, tints[i]);
  }
  // A pond seen through a window: blue dabs that show only inside the mask.
  world.Create("window").SetPosition({0.8f, -4.2f, 0});
  world.Find("window")->Add<SpriteMask>(glm::vec2{2.4f, 0.7f});
  for (int i = 0; i < 3; ++i)
    sprite("crown", {0.1f + i * 0.7f, -4.2f}, {1.2f, 1.2f}, SortingLayer::Air, i,
           {0.35f, 0.55f, 0.95f, 0.85f})
        .maskInteraction = MaskInteraction::VisibleInsideMask;

  UiRect& panel = ui.Rect("panel", {621, 2050}, {1080, 980});
  UiImage& paper = panel.object().Add<UiImage>();
  paper.SetSprite("paper");
  paper.sprite.border = {12, 12, 12, 12};
  paper.sliced = true;
  UiRect& words = ui.Rect("words", {540, 490}, {960, 900}, &panel.object());
  UiText& text = words.object().Add<UiText>(
      "<color=#8a5a2b><size=58><b>山丘上的树</b></size></color>\n"
      "春天来了，樱花在山坡上一朵一朵地开，风把花瓣吹到很远的地方。🌸\n"
      "<color=#46705a>丘の上で木がゆっくり育っています。今日は晴れ。</color>\n"
      "The trees on the hill grow a little every day, and the <b>merchant</b> comes by at noon. 🌳",
      44);
  text.color = {0.23f, 0.17f, 0.12f, 1};
  ui.scene.renderer.DrawFrame();
  EXPECT_EQ(IMG_SavePNG(ui.scene.target.Surface(), KNOLL_SCREENSHOT), 0);

  // The text wrapped into more lines than it has paragraphs, and all of them show.
  EXPECT_GT(text.Layout().LineCount(), 6);
  EXPECT_EQ(text.VisibleLineCount(), text.Layout().LineCount());
  // The pond is only inside its window: beside it the hill shows.
  const SDL_Color inside = ui.scene.target.Pixel(310 + 107, 672 + 565);
  const SDL_Color beside = ui.scene.target.Pixel(310 + 107, 672 + 620);
  EXPECT_GT(inside.b, inside.g);
  EXPECT_LT(beside.b, beside.g);
}

}  // namespace
}  // namespace knoll::test
