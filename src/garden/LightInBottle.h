#pragma once

#include "engine/Component.h"

namespace knoll {

class AutoFade;

/// The bottle of the light that works now: the sun light by day, the star light at night. It fades in at
/// its hour and out at the other, slowly while the sky is turning.
class LightInBottle : public Component {
 public:
  static constexpr long long kCheckFrames = 4001;

  explicit LightInBottle(bool sunBottle = true) : sun(sunBottle) {}
  ~LightInBottle() override = default;

  bool sun;
  bool on = true;

  void Created() override;
  void Step() override;
  void Deactivated() override;
  void WakeUp();

 private:
  void Transition();
  void Check();

  AutoFade* fade_ = nullptr;
  float fadeSpeed_ = 0;
};

/// The bottle is open at this hour: the sun light by day, the star light at night.
constexpr bool BottleOpen(bool sun, bool day) {
  return sun == day;
}

}  // namespace knoll
