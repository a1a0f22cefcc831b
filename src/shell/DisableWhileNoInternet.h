#pragma once

#include "engine/Component.h"

namespace knoll {

/// A control that works only with trusted time: it hides, or only stops its button, while time is not
/// trusted, and tests again each time it is shown.
class DisableWhileNoInternet : public Component {
 public:
  bool onlyStopButton = false;

  void Activated() override { Stop(); }
  void Stop();
};

}  // namespace knoll
