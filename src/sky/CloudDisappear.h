#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class AutoFade;

/// A weather cloud that fades away when the sky clears.
class CloudDisappear : public Component {
 public:
  Ref<AutoFade> autofade;

  void Started() override;
  void Activated() override;
  void Deactivated() override;
  void Disappear();

 private:
  Subscription cloudsGone_;
};

}  // namespace knoll
