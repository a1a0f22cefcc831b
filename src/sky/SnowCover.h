#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

class SpriteRenderer;

/// The layer of snow over the object it is a child of, on a day of snow cover; it melts when a light
/// clears the winter sky.
class SnowCover : public Component {
 public:
  static constexpr double kShowDelay = 1;
  static constexpr double kMeltWait = 2;
  static constexpr int kMeltSteps = 600;

  SpriteRenderer* sprite = nullptr;
  bool fadeout = false;

  void Created() override;
  void Activated() override;
  void FadeOff();

 private:
  void ShowIfCovered();
  Routine Melt();

  bool shown_ = false;
  Subscription melt_;
};

}  // namespace knoll
