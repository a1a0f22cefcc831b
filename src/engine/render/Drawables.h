#pragma once

#include <vector>

namespace knoll {

class World;
class Camera;
class SpriteRenderer;
class SpriteMask;

/// What is active and drawn in a world, kept up to date by the components themselves as they are activated
/// and deactivated, so that a frame finds them without walking the scene.
struct Drawables {
  std::vector<Camera*> cameras;
  std::vector<SpriteRenderer*> sprites;
  std::vector<SpriteMask*> masks;
  unsigned long long nextSerial = 0;  // creation order of sprite renderers, the last key of the drawing order
};

Drawables& DrawablesOf(World& world);

}  // namespace knoll
