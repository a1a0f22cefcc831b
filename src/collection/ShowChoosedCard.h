#pragma once

#include <vector>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "engine/render/Color.h"

namespace knoll {

class ShowChoosedCard;
class UiImage;
class UiText;

struct ShowChoosedCardState {
  Ref<ShowChoosedCard> instance;
};

inline ShowChoosedCardState& ShowChoosedCardStatics() {
  return Statics<ShowChoosedCardState>();
}

/// The row of the cards picked in the box: a slot in the colour of each card, then the names of their trees.
class ShowChoosedCard : public Component {
 public:
  // Scene data.
  std::vector<Ref<UiImage>> cards;
  Ref<UiText> showCardsNames;

  void Created() override;
  void Destroyed() override;

  void Show(int index, Color colour);
  void ShowNames();
};

}  // namespace knoll
