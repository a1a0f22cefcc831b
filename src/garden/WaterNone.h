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

/// Shows a control only once enough bird songs are held to pay with them.
class Water_ShowSong : public Component {
 public:
  bool enough = true;

  void Created() override;
  void Activated() override;

 private:
  Subscription onChange_;
};

}  // namespace knoll
