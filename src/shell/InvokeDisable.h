#pragma once

#include "engine/Component.h"

namespace knoll {

/// Hides its object again a while after each time it is shown.
class InvokeDisable : public Component {
 public:
  float seconds = 1;

  void Activated() override;
};

}  // namespace knoll
