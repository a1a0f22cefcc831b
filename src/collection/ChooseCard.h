#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/Component.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/render/Color.h"

namespace knoll {

class UiButton;

/// The cards page of the box, shared by its six cards.
struct ChooseCardState {
  /// The species behind the six cards, once the first card has started.
  std::optional<std::array<int, 6>> allCards;
  /// The species picked.
  std::vector<int> newCards;
  int max_amount = 5;
  int amount = 0;
};

inline ChooseCardState& ChooseCardStatics() {
  return Statics<ChooseCardState>();
}

/// One face-down card of the box; a tap picks it while picks remain.
class ChooseCard : public Component {
 public:
  static constexpr int kPressWaitFrames = 1000;

  /// Which of the six it is, 0 to 5 (scene data).
  int myIndex = 0;

  Ref<UiButton> button;
  Color color;

  void Started() override;
  void Destroyed() override;

  static void SetMax(int max);
  void ChooseMe();

 private:
  Routine AddCard();
  Subscription click_;
};

}  // namespace knoll
