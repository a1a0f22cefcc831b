#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

/// Sets a component's flag for as long as it lives, so that a routine releases the flag however it ends:
/// finished, stopped, or unwound with its object. A flag of a component already gone is left alone.
class HeldFlag {
 public:
  HeldFlag(Component& owner, bool& flag) : owner_(&owner), flag_(&flag) { flag = true; }
  HeldFlag(const HeldFlag&) = delete;
  HeldFlag& operator=(const HeldFlag&) = delete;
  ~HeldFlag() {
    if (owner_) *flag_ = false;
  }

 private:
  Ref<Component> owner_;
  bool* flag_;
};

}  // namespace knoll
