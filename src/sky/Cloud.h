#pragma once

#include <string>
#include <vector>

#include "engine/Component.h"

namespace knoll {

class SpriteRenderer;

/// A cloud of the weather, which takes one of its pictures at random, and may stay away today.
class Cloud : public Component {
 public:
  std::vector<std::string> clouds;
  bool randomDisappear = false;
  SpriteRenderer* sprite = nullptr;

  void Started() override;
};

}  // namespace knoll
