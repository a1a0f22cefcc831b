#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "garden/Objects.h"

namespace knoll {

class UiButton;

/// The lights page of the box, shared by its boxes.
struct ChooseLightState {
  int max_amount = 5;
  int star = 0;
  int sun = 0;
  int eclair = 0;
};

inline ChooseLightState& ChooseLightStatics() {
  return Statics<ChooseLightState>();
}

/// One light box of the box's lights page: a star box, a sun box or a lucky box.
class ChooseLight : public Component {
 public:
  // Scene data.
  std::string starbox = "Objects/StarLight";
  std::string sunbox = "Objects/SunLight";
  bool me_luck = true;

  Ref<UiButton> button;

  void Started() override;
  void Destroyed() override;

  static void SetMax(int max);
  void StarBox();
  void SunBox();
  void LuckyBox();

 private:
  void GetLight(Objects light);
  Subscription click_;
};

}  // namespace knoll
