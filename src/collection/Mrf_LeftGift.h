#pragma once

#include "engine/Component.h"

namespace knoll {

/// The gift the merchant leaves on the hill on an evening he missed the player. A tap opens his note and
/// counts as his visit of the day.
class Mrf_LeftGift : public Component {
 public:
  void Pressed() override;
};

}  // namespace knoll
