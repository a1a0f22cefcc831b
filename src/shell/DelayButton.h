#pragma once

#include "engine/Component.h"

namespace knoll {

class UiButton;

/// Keeps its button from being clicked for a moment each time it is shown, so that the tap that opened a
/// panel does not also press what appears under it.
class DelayButton : public Component {
 public:
  static constexpr double kDelay = 0.4;

  void Activated() override;
};

}  // namespace knoll
