#pragma once

#include <functional>
#include <vector>

#include "engine/Handle.h"
#include "engine/Object.h"
#include "sky/Drop.h"

namespace knoll {

class World;

/// One raindrop: it falls faster and faster and, over the river, sometimes leaves a ripple.
class Raindrop : public Drop {
 public:
  static constexpr int kRipples = 20;

  float a = 10;
  float t = 0;
  float v = 0;
  float delta_s = 0;
  glm::vec3 o_scale{1, 1, 1};
  /// Makes one ripple (scene data); the first drop of a scene makes the shared ones.
  std::function<Object&(World&)> ripple;
  Ref<Object> ripplePos;

  void Created() override;
  void Started() override;
  void FixedStep() override;
  void FitRaindrop(int rainAmount, int layerID) override;

 private:
  void Land();
  void ShowRipple();
};

/// The ripples that the raindrops of a scene share.
struct RaindropState {
  std::vector<Ref<Object>> my_ripples;
  int ripples_index = 0;
};

}  // namespace knoll
