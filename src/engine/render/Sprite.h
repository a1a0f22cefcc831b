#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

struct SDL_Texture;

namespace knoll {

/// A texture on the renderer, destroyed with its last holder.
class Texture {
 public:
  Texture(SDL_Texture* handle, int width, int height) : handle_(handle), width_(width), height_(height) {}
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;
  ~Texture();

  SDL_Texture* Handle() const { return handle_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

 private:
  SDL_Texture* handle_;
  int width_, height_;
};

/// A picture to draw: a texture, where its pivot lies and how many of its pixels make a world unit.
/// An empty sprite draws nothing; it is what a missing picture gives.
struct Sprite {
  std::shared_ptr<Texture> texture;
  std::string path;
  glm::vec2 pivot{0.5f, 0.5f};  // fractions of the size from the left and from the bottom
  float pixelsPerUnit = 128;
  /// Borders of a nine-slice image in pixels: left, bottom, right, top.
  glm::vec4 border{0, 0, 0, 0};

  bool Empty() const { return !texture; }
  glm::vec2 PixelSize() const {
    return texture ? glm::vec2(texture->Width(), texture->Height()) : glm::vec2(0, 0);
  }
  glm::vec2 SizeInUnits() const { return PixelSize() / pixelsPerUnit; }
};

}  // namespace knoll
