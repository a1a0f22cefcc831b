#pragma once

#include "engine/Component.h"
#include "engine/Event.h"

namespace knoll {

/// A piece of sky that becomes plantable ground on cloudy days, where the fly trees stand.
class FlyTreeArea : public Component {
 public:
  void Started() override;
  void TriggerEntered(Object& other) override;
  void TriggerStayed(Object& other) override;

 private:
  Subscription cloudy_;
};

}  // namespace knoll
