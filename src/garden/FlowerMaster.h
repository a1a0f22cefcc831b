#pragma once

#include <string>

#include "engine/Component.h"

namespace knoll {

/// Loads the flowers and mushrooms of the hill when it starts and places every one of them, a few a frame.
class FlowerMaster : public Component {
 public:
  /// The seedling of a flower and the mushroom.
  std::string childFlower = "Flower/seedling";
  std::string champgn = "Garden/mushroom";

  /// The first ten minutes of the hour and of its second half: near a solar term the river takes flowers.
  static bool WaterFlowerTime();

  void Started() override;

 private:
  Routine PlaceAll();
};

}  // namespace knoll
