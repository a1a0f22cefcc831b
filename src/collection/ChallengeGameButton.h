#pragma once

#include "engine/Component.h"

namespace knoll {

/// The challenge's entry button: it shows on Fridays to Sundays, once the clock check agreed.
class ChallengeGameButton : public Component {
 public:
  void Started() override;
};

}  // namespace knoll
