#pragma once

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

class UiImage;
class UiRect;

/// One star of a burst: it flies along an arc, grows, turns and fades, and the burst goes with the last
/// light of it.
class FlyingStars : public Component {
 public:
  static constexpr float kSpeed = 800;

  float x = 0;
  bool right = false;
  float scale = 0;

  void Started() override;
  void Step() override;

 private:
  UiImage* image_ = nullptr;
  UiRect* rect_ = nullptr;
};

/// Where a star stands `x` pixels along its flight: an arc 800 pixels wide whose top lies 400 pixels out,
/// at a height of `scale` × 160000.
glm::vec2 StarArc(float x, bool right, float scale);

}  // namespace knoll
