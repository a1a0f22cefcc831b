#pragma once

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"

namespace knoll {

class Collider;

/// Takes the merchant out of the way of the seed panel: his collider is off while the panel is open, so a
/// seed can be carried over him.
class MRF_colliderOff : public Component {
 public:
  Ref<Collider> c;

  void Started() override;
  void Destroyed() override;

 private:
  Subscription on_, off_;
};

}  // namespace knoll
