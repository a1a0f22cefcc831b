/*
 * Checks that a picture's size and byte count agree, then lends its pixels to an SDL surface for
 * writing as PNG.
 */
#include "platform/device/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <stdexcept>

namespace knoll::platform {

void SavePng(const Image& image, const std::string& path) {
  // Widening the width first keeps the product out of int; 2 by 3 pixels need 24 bytes.
  const std::size_t expected = static_cast<std::size_t>(image.width) * image.height * 4;
  if (image.width <= 0 || image.height <= 0 || image.rgba.size() != expected) {
    throw std::invalid_argument("a picture to save must have a size and four bytes for each of its pixels");
  }
  // The surface borrows the pixels; IMG_SavePNG only reads them.
  SDL_Surface* surface =
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.rgba.data()), image.width,
                                         image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
  if (!surface) throw std::runtime_error(std::string("cannot hold the picture: ") + SDL_GetError());
  const int result = IMG_SavePNG(surface, path.c_str());
  // Freed before the result is checked, so the throw below leaks no surface.
  SDL_FreeSurface(surface);
  if (result != 0) throw std::runtime_error("cannot write " + path + ": " + SDL_GetError());
}

}  // namespace knoll::platform
