#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Event.h"
#include "garden/PlantRecords.h"

namespace knoll {

/// The area of the hill where a patch of mushrooms is sown: a strip of triangles, from whose box random
/// points are drawn. Those on one ring around the first mushroom share a kind.
class GrowMushroom : public Component {
 public:
  struct Triangle {
    glm::vec2 a, b, c;
  };

  /// A triangle strip in the area's own coordinates: triangle i is points i, i+1 and i+2.
  std::vector<glm::vec2> triAreaPoints;
  glm::vec2 leftdown{0, 0}, rightup{0, 0};
  int max = 25;
  int tri_num = 0;
  std::vector<Triangle> trigs;
  std::string champgn = "Garden/mushroom";

  /// Sows one patch; returns how many mushrooms were recorded.
  int SowCpn();

  void Started() override;

 private:
  void PlacePatch(const ChampignonList& patch);

  std::vector<Subscription> subscriptions_;
};

}  // namespace knoll
