#pragma once

#include <string>

#include "engine/Component.h"
#include "engine/Handle.h"
#include "garden/Tree.h"

namespace knoll {

class Object;
class UiInputField;

/// Once a day the merchant takes a seed from the seed bag to a depot of the server and swaps the player's
/// parcel (name, tree, hill, language and a line of verse) for one another player left there. That player
/// becomes a neighbour, and the merchant brings back a card of their tree with their verse. The player's
/// one-character name is asked here the first time it is needed.
class ChangeSeedData : public Component {
 public:
  std::string saveFile;
  /// The name panel, shown while the name is asked, and its field.
  Ref<Object> setNameCavas;
  Ref<UiInputField> inputField;
  std::string changeseed_date;

  void Started() override;
  void Destroyed() override;

  /// The exchange of a seed of that species, at most once a day.
  void Change_Seed(Tree tree);
  void SetPlayerName();
  void SubmitPlayerName();
  bool NamePanelOpen() const;

  /// Hands over the card of a parcel that came back and has not been handed over yet, if any.
  void DeliverWaitingCard();

 private:
  Routine SaySeed();

  bool delivering_ = false;
};

}  // namespace knoll
