#pragma once

#include "engine/Component.h"

namespace knoll {

class UiText;

/// Says how many days the pending lengthening adds, and asks for a tree.
class LongerDaysText : public Component {
 public:
  UiText* label = nullptr;

  void Refresh();
  void Activated() override { Refresh(); }
};

}  // namespace knoll
