#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// Hides a control while no water is held. It never shows itself again: whoever opens the control enables it
/// anew.
class WaterNone : public Component {
 public:
  void Activated() override;
  void Deactivated() override;

 private:
  void Check();

  Subscription onChange_;
};

}  // namespace knoll
