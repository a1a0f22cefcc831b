#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// A "new" dot on a button. A click on the button takes it away; after eight clicked dots in all, no dot
/// shows again.
class RedDot : public Component {
 public:
  static constexpr int kMostClicked = 7;

  void Started() override;

 private:
  Subscription onClick_;
};

}  // namespace knoll
