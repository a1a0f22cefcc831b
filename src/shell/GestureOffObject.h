#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/World.h"

namespace knoll {

/// The panels that the back key closes, for the run.
struct GestureOffObjectState {
  /// The ids of the open panels in the order they were shown.
  std::vector<int> sum;
  /// The frame whose back-key press has been answered already, so that one press does one thing.
  long long backTakenFrame = -1;
};

inline GestureOffObjectState& GestureOffStatics() {
  return Statics<GestureOffObjectState>();
}

/// The back key went down this frame and nothing has answered it yet.
bool BackKeyUnanswered(World& world);
/// Marks this frame's back-key press as answered.
void AnswerBackKey(World& world);

/// On a panel that the back key closes: a press hides the panel shown last, and only that one.
class GestureOffObject : public Component {
 public:
  int index = 0;

  void Created() override;
  void Activated() override;
  void Deactivated() override;
  void Step() override;
};

}  // namespace knoll
