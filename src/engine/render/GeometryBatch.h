#pragma once

#include <vector>

#include <SDL.h>
#include <glm/glm.hpp>

#include "engine/render/Color.h"

namespace knoll {

/// Gathers textured quads and sends them to the renderer in as few geometry calls as it can: one for each run
/// of quads that share a texture and a clip. Geometry calls ignore a texture's own colour, so the tint goes
/// into the vertices. Its buffers are kept from frame to frame, so a frame at rest allocates nothing.
///
/// The software renderer fills triangles far more slowly than it copies rectangles, so there a quad that is
/// not turned is copied instead, tinted through the texture's colour.
class GeometryBatch {
 public:
  explicit GeometryBatch(SDL_Renderer* renderer);

  /// Copy quads that are not turned rather than batch them (on by default on the software renderer).
  bool copyUpright = false;

  SDL_Renderer* Target() const { return renderer_; }
  /// Later quads are drawn only inside this rectangle of device pixels; null for the whole target.
  void SetClip(const SDL_Rect* clip);
  /// A quad with corners in device pixels and texture coordinates, in the same order around it.
  /// A null texture fills the quad with the colour.
  void Quad(SDL_Texture* texture, const glm::vec2 corners[4], const glm::vec2 uv[4], Color tint);
  /// A rectangle of device pixels filled with the colour.
  void Fill(glm::vec2 low, glm::vec2 high, Color color);
  void Flush();

  /// Geometry calls and copies made since the last reset.
  int Calls() const { return calls_; }
  void ResetCalls() { calls_ = 0; }

 private:
  /// Copies an upright quad; false when it is turned.
  bool Copy(SDL_Texture* texture, const glm::vec2 corners[4], const glm::vec2 uv[4], SDL_Color color);

  SDL_Renderer* renderer_;
  std::vector<SDL_Vertex> vertices_;
  std::vector<int> indices_;
  SDL_Texture* texture_ = nullptr;
  bool clipOn_ = false;
  SDL_Rect clip_{0, 0, 0, 0};
  int calls_ = 0;
};

}  // namespace knoll
