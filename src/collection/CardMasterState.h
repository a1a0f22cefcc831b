#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "collection/Card.h"
#include "engine/Event.h"
#include "engine/Handle.h"
#include "engine/World.h"
#include "garden/Tree.h"

namespace knoll {

class CardMaster;

using CardList = std::vector<std::shared_ptr<Card>>;

/// The card collection, kept for the whole run.
struct CardMasterState {
  Ref<CardMaster> instance;
  /// Every card owned, duplicates included, in order of arrival.
  CardList all_my_cards;
  /// How many owned cards carry each picture path.
  std::map<std::string, int> sameCards;
  /// The first owned card of each distinct picture, in order of arrival: the deck.
  CardList different_cards;
  /// Every species and every picture ("12;3") ever received; they stay after their cards are spent.
  std::vector<Tree> unlockedTree;
  std::vector<std::string> unlockedCard;
  /// The cards that the new-cards panel is to turn over.
  CardList newCards;
  /// New cards are to be shown.
  Event<> HaveNewCards;
  /// The collection was loaded in this run.
  bool readed = false;
  /// Cards were added whose species and pictures have not reached the save yet.
  bool unlocksUnsaved = false;
};

inline CardMasterState& CardStatics() {
  return Statics<CardMasterState>();
}

}  // namespace knoll
