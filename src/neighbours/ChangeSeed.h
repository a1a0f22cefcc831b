#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// The merchant's trigger for the seed exchange: a double tap on him while the seed bag is open and a seed is
/// chosen hands him that seed, or first asks the player's name.
class ChangeSeed : public Component {
 public:
  /// Game time of the last press on him; negative before the first.
  double lastTime = -1;

  void Started() override;
  void Destroyed() override;
  void Step() override;

  void On();
  void Off();

 private:
  Subscription on_, off_;
};

}  // namespace knoll
