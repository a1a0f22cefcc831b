#pragma once

#include "engine/Component.h"

namespace knoll {

/// The privacy-policy button, which only the China edition shows.
class PrivacyPolicyButton : public Component {
 public:
  void Started() override;
};

}  // namespace knoll
