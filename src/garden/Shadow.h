#pragma once

#include "engine/Component.h"

namespace knoll {

class SpriteRenderer;

/// The shadow under a tree or flower, drawn just behind its owner two levels up.
class Shadow : public Component {
 public:
  bool visibleInsideMask = true;

  void Started() override;

 private:
  void Follow();
};

}  // namespace knoll
