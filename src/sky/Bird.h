#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/Object.h"

namespace knoll {

/// The flock that crosses the sky from marker to marker, now and then changing places within itself.
class Bird : public Component {
 public:
  // Scene data.
  Ref<Object> leftDown, rightUp, middle;
  std::vector<Ref<Object>> myBirds;

  std::vector<glm::vec3> originPlaces;
  float speed = 5;
  int orderSum = 0;
  int lastOrder = 0;

  void Started() override;

  /// Every bird moves on to the slot `k` places along from its own.
  void NewOrder();

 private:
  Routine Flight();
  /// One crossing toward the marker ahead.
  Routine Cross(bool right);
  Routine ChangeOrder(Ref<Object> bird, glm::vec3 slot);
};

/// The slot each bird takes at a re-formation: bird i moves to slot (k + i) mod n.
int SlotAfterOrder(int bird, int k, int birds);

}  // namespace knoll
