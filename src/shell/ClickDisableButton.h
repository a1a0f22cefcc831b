#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

class UiButton;

/// A one-shot button: after a click it stays off until its object is shown again.
class ClickDisableButton : public Component {
 public:
  bool disable = false;

  void Created() override;
  void Activated() override;
  void Step() override;

 private:
  UiButton* button_ = nullptr;
  Subscription onClick_;
};

}  // namespace knoll
