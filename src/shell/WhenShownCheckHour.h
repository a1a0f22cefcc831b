#pragma once

#include "engine/Component.h"

namespace knoll {

/// Asks for a clock re-check whenever its object is shown.
class WhenShownCheckHour : public Component {
 public:
  void Activated() override;
};

}  // namespace knoll
