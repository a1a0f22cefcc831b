#pragma once

#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Object.h"

namespace knoll {

/// Sends fish into the night pool, a few at a time: one on a young hill, up to one for every day of the
/// oldest tree's age on an old one, and never more than ten.
class FishCreator : public Component {
 public:
  static constexpr double kFirstWait = 10;
  static constexpr int kMostFish = 10;

  // Scene data: where fish come in, and the kinds of fish, each made at a point under a parent.
  std::vector<glm::vec3> appearPlace;
  std::vector<std::function<Object&(Object& parent, glm::vec3 at)>> fish;

  void Started() override;
  void Destroyed() override;

 private:
  Routine Spawning();
};

/// The most fish at once: 1 without an oldest tree, else its whole days of age, at most ten.
int FishCap(bool haveOldestTree, double oldestTreeDays);

}  // namespace knoll
