/*
 * Reveals the slots of the picked-card row in the colour it is given, and separately writes the
 * trees' names for the whole newCards list of the shared ChooseCard state into one text, a line
 * for each card.
 */
#include "collection/ShowChoosedCard.h"

#include "collection/ChooseCard.h"
#include "engine/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/Tree.h"
#include "shell/ReadTreeCsv.h"

namespace knoll {

void ShowChoosedCard::Created() {
  TakeInstance(*this, ShowChoosedCardStatics().instance);
}

void ShowChoosedCard::Destroyed() {
  // The shared handle is cleared only while it still names this component, so another instance
  // that has taken it over stays published.
  if (ShowChoosedCardStatics().instance.get() == this) ShowChoosedCardStatics().instance = nullptr;
}

void ShowChoosedCard::Show(int index, Color colour) {
  if (index < 0 || index >= static_cast<int>(cards.size())) return;
  const Ref<UiImage>& slot = cards[static_cast<std::size_t>(index)];
  if (!slot) return;
  slot->color = colour;
  slot->object().SetActive(true);
}

void ShowChoosedCard::ShowNames() {
  if (!showCardsNames) return;
  std::string names;
  for (int species : ChooseCardStatics().newCards) {
    if (!names.empty()) names += "\n";
    names += ReadTreeCsv::TreeName(TreeName(static_cast<Tree>(species)));
  }
  showCardsNames->SetText(names);
}

}  // namespace knoll
