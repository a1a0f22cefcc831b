#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

class UiRect;

/// Drags a panel of the interface with one finger and scales it with two, within bounds.
class Pinch : public Component {
 public:
  std::vector<Ref<Pinch>> stopOtherPinchs;
  bool zoom = true;
  bool moveUpDown = true, moveLeftRight = true;
  float left = -500, right = 500, up = 700, down = -700;
  float zoomOutMin = 1, zoomOutMax = 4;
  float speed = 1;
  bool enableReset = false;
  bool stopMe = false;
  glm::vec2 originTrans{0, 0};

  void Created() override;
  void Activated() override;
  void Deactivated() override;
  void Step() override;

 private:
  UiRect* rect_ = nullptr;
};

/// The anchored position kept within the bounds, which grow with the panel's scale.
glm::vec2 ClampPanel(glm::vec2 position, float scale, const Pinch& bounds);

}  // namespace knoll
