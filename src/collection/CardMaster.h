#pragma once

#include <vector>

#include "collection/CardMasterState.h"
#include "engine/Component.h"
#include "engine/Object.h"

namespace knoll {

/// The collection controller: it loads the cards once per run, gives a new game its two cards, adds the
/// cards that arrive from every road and removes the ones spent.
class CardMaster : public Component {
 public:
  /// The panel of the new cards (scene data).
  Ref<Object> showCardPanel;
  /// The game time of the last removal.
  double lastTime = -1;

  void Created() override;
  void Started() override;
  void Destroyed() override;

  /// Adds one card per species number, the new-cards list cleared first, and opens the panel.
  void AddNewCards(const std::vector<int>& treeIndex);
  /// The same without opening the panel; the caller says whether the new-cards list is cleared first.
  void AddNewCards_NotShow(bool clearNewCardslist, const std::vector<int>& treeIndex);
  /// Opens the panel on the cards gathered so far.
  void JustShowNewCards();
  /// The cards are in the collection and saved before its first wait; the rest of the work follows frame
  /// by frame.
  Routine AddNewCardCoro(bool clearNewCardslist, bool show, std::vector<int> treeIndex);
  /// Removes this very card, unless another was removed less than 0.1 s of game time ago.
  void DeleteCard(const std::shared_ptr<Card>& _card);

  /// Folds the cards into the picture counts and the deck.
  static void CheckSameCard(const CardList& cards);
  /// Notes each card's picture key as received.
  static void NoteUnlockedCard(const CardList& cards);
  /// Notes each card's species as received.
  static void NoteUnlockedTree(const CardList& cards);

  /// Adds the cards of these species at once and saves them, wherever the controller is: the cards that a
  /// delivery brings are safe in the save before it notes them as received. Returns the cards added.
  static CardList AddAndSaveCards(bool clearNewCardslist, const std::vector<int>& treeIndex);
  /// Adds and saves the cards, then shows them through the controller when there is one.
  static void Deliver(const std::vector<int>& treeIndex);

 private:
  void Load();

  bool isInstance_ = false;
};

}  // namespace knoll
