#pragma once

#include "engine/Component.h"

namespace knoll {

/// Hides its object whenever it is shown on a day without a lottery.
class EnableAdsButton : public Component {
 public:
  void Activated() override;
};

}  // namespace knoll
