/*
 * Handles taps on the six face-down cards, which share their deal, picks and limit through
 * ChooseCardStatics. Whichever card starts first deals for the rest. A tap runs ChooseMe, which
 * awards the card at once and turns it over; the pick that reaches the limit starts AddCard, which
 * shows the winnings and then moves the box on.
 */
#include "collection/ChooseCard.h"

#include "collection/CardFlip.h"
#include "collection/CardMaster.h"
#include "collection/CardMasterState.h"
#include "collection/ChooseLight.h"
#include "collection/LotteryRules.h"
#include "collection/ShopBoxMove.h"
#include "collection/ShowChoosedCard.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "garden/Tree.h"
#include "platform/store/Random.h"
#include "server/GetDataFromServer.h"
#include "shell/ReadTreeCsv.h"

namespace knoll {
void ChooseCard::Started() {
  if (auto* image = object().Get<UiImage>()) color = image->color;
  button = object().Get<UiButton>();
  if (button) click_ = button->onClick.Subscribe([this] { ChooseMe(); });
  ChooseCardState& state = ChooseCardStatics();
  const auto& six = ServerStatics().sixTreeSpecies;
  // Any other number of species sets the limit to 0 and deals nothing, so ChooseMe refuses taps.
  if (!six || six->size() != 6) {
    state.max_amount = 0;
    return;
  }
  if (!state.allCards) {
    platform::Random& random = *Platform().random;
    state.allCards = FaceDownCards(*six, random.Integer(0, 6), random);
  }
}

void ChooseCard::SetMax(int max) {
  ChooseCardStatics().max_amount = max;
}

void ChooseCard::ChooseMe() {
  ChooseCardState& state = ChooseCardStatics();
  if (state.amount >= state.max_amount || !state.allCards) return;
  ++state.amount;
  const int species = (*state.allCards)[static_cast<std::size_t>(myIndex) % 6];
  state.newCards.push_back(species);
  if (CardMaster* master = CardStatics().instance.get())
    master->AddNewCards_NotShow(false, {species});
  else
    CardMaster::AddAndSaveCards(false, {species});
  // The flip relies on the card just added standing last in this list.
  const CardList& won = CardStatics().newCards;
  if (CardFlip* flip = object().Get<CardFlip>(); flip && !won.empty())
    flip->Turn(won.back()->my_image_path, ReadTreeCsv::TreeName(TreeName(static_cast<Tree>(species))));
  // amount was raised above, so the first pick goes to place 0.
  if (ShowChoosedCard* row = ShowChoosedCardStatics().instance.get()) row->Show(state.amount - 1, color);
  if (ShopBoxMove* box = ShopBoxMove::Of(object())) box->PutCardAudio();
  if (state.amount == state.max_amount) {
    if (ShowChoosedCard* row = ShowChoosedCardStatics().instance.get()) row->ShowNames();
    StartRoutine(AddCard());
  }
}

Routine ChooseCard::AddCard() {
  co_await GameSeconds(1);
  const InputSystem* input = InputSystem::Of(world());
  // Moves on by itself after 1000 frames without a press, also when there is no input system.
  for (int frame = 0; frame < kPressWaitFrames && !(input && input->PointerDown()); ++frame)
    co_await NextFrame();
  if (CardMaster* master = CardStatics().instance.get()) master->JustShowNewCards();
  ShopBoxMove* box = ShopBoxMove::Of(object());
  if (!box) co_return;
  if (ChooseLightStatics().max_amount > 0)
    box->Light();
  else
    box->Close();
}

void ChooseCard::Destroyed() {
  click_.Reset();
  // Brings back the undealt state with no picks and a limit of 5, so an earlier SetMax does not
  // carry over.
  ChooseCardStatics() = ChooseCardState{};
}

}  // namespace knoll
