/*
 * Enables its text exactly when the list of different cards is empty, checking at each activation
 * and each HaveNewCards event. The subscription is held until destruction, not just while active.
 */
#include "collection/NoCardSign.h"

#include "collection/CardMasterState.h"
#include "engine/Object.h"
#include "engine/ui/UiText.h"

namespace knoll {

void NoCardSign::Created() {
  image = object().Get<UiText>();
}

void NoCardSign::Started() {
  haveNewCards_ = CardStatics().HaveNewCards.Subscribe([this] { Show(); });
}

void NoCardSign::Activated() {
  Show();
}

void NoCardSign::Destroyed() {
  haveNewCards_.Reset();
}

void NoCardSign::Show() {
  if (image) image->SetEnabled(CardStatics().different_cards.empty());
}

}  // namespace knoll
