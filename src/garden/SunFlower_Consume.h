#pragma once

#include <string>

#include <glm/glm.hpp>

#include "engine/Component.h"

namespace knoll {

/// Sows flowers: a new record with its kind and colour, its seedling, and the list saved.
class SunFlower_Consume : public Component {
 public:
  /// The seedling of a flower.
  std::string childFlower = "Flower/seedling";

  /// Sows a flower at that root on that sorting layer, a frame later, so that what the planter says of the
  /// river after this call is seen.
  void PlantS(float pos_x, float pos_y, float pos_z, int layer);

  void Started() override;

 private:
  Routine PlantLater(glm::vec3 pos, int layer);
  void Plant(glm::vec3 pos, int layer);
};

}  // namespace knoll
