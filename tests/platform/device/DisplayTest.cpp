/*
 * Draws with SDL into a headless display, reads the pixels back and follows them through a saved
 * PNG file. The other tests check which exceptions refuse a bad size, a bad picture, an unwritable
 * path and a window that has no screen to open on.
 */
#include "platform/device/Display.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace knoll::platform {
namespace {

TEST(Display, HeadlessDrawsIntoAPictureThatReadsBackAndSavesAsPng) {
  const auto display = Display::OpenHeadless({40, 80});
  EXPECT_TRUE(display->Headless());
  EXPECT_TRUE(display->Visible());
  EXPECT_EQ(display->DrawableSize(), (Size{40, 80}));

  SDL_Renderer* renderer = display->Renderer();
  SDL_SetRenderDrawColor(renderer, 10, 20, 30, 255);
  SDL_RenderClear(renderer);
  SDL_SetRenderDrawColor(renderer, 250, 128, 0, 255);
  // The patch covers only the bottom right corner, so a picture read back upside down or mirrored
  // would fail the checks below.
  const SDL_Rect patch{30, 70, 10, 10};
  SDL_RenderFillRect(renderer, &patch);

  const Image image = display->ReadPixels();
  ASSERT_EQ(image.rgba.size(), 40u * 80 * 4);
  // Rows follow each other without padding at four bytes a pixel, so pixel(35, 75) starts at byte
  // (75 * 40 + 35) * 4 = 12140.
  auto pixel = [&](int x, int y) { return &image.rgba[(static_cast<std::size_t>(y) * 40 + x) * 4]; };
  EXPECT_EQ(pixel(0, 0)[0], 10);
  EXPECT_EQ(pixel(0, 0)[2], 30);
  EXPECT_EQ(pixel(35, 75)[0], 250);
  EXPECT_EQ(pixel(35, 75)[1], 128);
  EXPECT_EQ(pixel(35, 75)[3], 255);

  const std::string path = (std::filesystem::path(testing::TempDir()) / "display-shot.png").string();
  SavePng(image, path);
  SDL_Surface* loaded = IMG_Load(path.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 40);
  EXPECT_EQ(loaded->h, 80);
  SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  // SDL may pad the rows of a surface, so the row offset uses its pitch and not 40 * 4.
  const Uint8* saved = static_cast<const Uint8*>(rgba->pixels) + 75 * rgba->pitch + 35 * 4;
  EXPECT_EQ(saved[0], 250);
  EXPECT_EQ(saved[1], 128);
  SDL_FreeSurface(rgba);
  SDL_FreeSurface(loaded);
  std::filesystem::remove(path);
}

TEST(Display, BadSizesAndBadPicturesAreRefused) {
  EXPECT_THROW(Display::OpenHeadless({0, 10}), std::invalid_argument);
  // A 2 by 2 picture needs 16 bytes and this one has 3. The next picture has the right size, so
  // only its path can fail.
  EXPECT_THROW(SavePng(Image{2, 2, std::vector<std::uint8_t>(3)}, "never.png"), std::invalid_argument);
  EXPECT_THROW(SavePng(Image{1, 1, std::vector<std::uint8_t>(4)}, "/nonexistent-folder/shot.png"),
               std::runtime_error);
}

TEST(Display, AWindowWithNowhereToShowIsAnErrorForThePlayer) {
  // What SDL picks on its own when it finds no screen.
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  try {
    Display::OpenWindow({"Knoll", "icon.png"});
    FAIL() << "a window opened on no display";
  } catch (const std::runtime_error& error) {
    EXPECT_NE(std::string(error.what()).find("display"), std::string::npos) << error.what();
  }
  ::unsetenv("SDL_VIDEODRIVER");
  // A failed opening must not leave SDL's video subsystem running.
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace knoll::platform
