#pragma once

#include "engine/Component.h"
#include "engine/Handle.h"

namespace knoll {

/// Holds a component's busy flag for as long as it lives, so that the flag is released however the routine
/// that holds it ends: finished, stopped, or unwound with its object.
class FlagHold {
 public:
  FlagHold(Component& owner, bool& flag) : owner_(&owner), flag_(&flag) { flag = true; }
  FlagHold(const FlagHold&) = delete;
  FlagHold& operator=(const FlagHold&) = delete;
  ~FlagHold() {
    if (owner_) *flag_ = false;
  }

 private:
  Ref<Component> owner_;
  bool* flag_;
};

/// Holds one place of a component's counter for as long as it lives.
class CountHold {
 public:
  CountHold(Component& owner, int& count) : owner_(&owner), count_(&count) { ++count; }
  CountHold(const CountHold&) = delete;
  CountHold& operator=(const CountHold&) = delete;
  ~CountHold() {
    if (owner_) --*count_;
  }

 private:
  Ref<Component> owner_;
  int* count_;
};

}  // namespace knoll
