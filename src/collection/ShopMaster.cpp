/*
 * Guards the one lottery of the day and opens what it pays out. SetButton labels the two offers, a
 * tap passes through Offer to OpenBox, and ShowShop builds the box and stores the date. The
 * merchant's left note draws on the same day: OpenMrfCard shows it, and Gift_LeftByMrf pays and
 * stores the date too. The shared date is what TodayCouldLottery tests, so taking either one
 * closes the other.
 */
#include "collection/ShopMaster.h"

#include <numeric>

#include "collection/ChooseCard.h"
#include "collection/ChooseLight.h"
#include "collection/LotteryRules.h"
#include "collection/MRFsay.h"
#include "collection/ShopBoxMove.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "platform/store/Random.h"
#include "server/GetDataFromServer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/ReadMenuCsv.h"
#include "shell/TempSave.h"

namespace knoll {
namespace {

constexpr std::string_view kDateKey = "lotteryDate";
constexpr std::size_t kSpeciesOfTheDay = 6;

void Label(UiButton& button, const std::string& key) {
  if (auto* text = button.object().GetInChildren<UiText>(true)) text->SetText(ReadMenuCsv::GetContent(key));
}

}  // namespace

void ShopMaster::Created() {
  ShopMasterState& state = ShopStatics();
  if (state.instance && state.instance.get() != this) {
    // A duplicate is switched off before it touches the shared date.
    SetEnabled(false);
    return;
  }
  state.instance = this;
  state.lotteryDate = TempSave::GetString(kDateKey, "");
  state.loaded = true;
}

void ShopMaster::Destroyed() {
  click1_.Reset();
  click2_.Reset();
}

bool ShopMaster::TodayCouldLottery() {
  const auto& six = ServerStatics().sixTreeSpecies;
  // A missing list, or one that does not hold exactly six species, rules the lottery out.
  if (!six || six->size() != kSpeciesOfTheDay) return false;
  const std::string& date = ShopStatics().lotteryDate;
  // No stored date means no lottery yet, so the empty text is accepted before NewDay would have to
  // read it.
  return date.empty() || BasicMethod::NewDay(date, true);
}

void ShopMaster::SetLotteryDate(const platform::DateTime& date) {
  ShopStatics().lotteryDate = BasicMethod::DateToString(date);
  // The shared state and the temp store must change together: the test reads the first, the next
  // start reads the second.
  TempSave::SetString(kDateKey, ShopStatics().lotteryDate);
}

void ShopMaster::SaveLotteryDate() {
  SetLotteryDate(EntreStatics().boardTime);
}

void ShopMaster::SetButton() {
  const auto& six = ServerStatics().sixTreeSpecies;
  // Species 1, 2, 3, 4, 5 and 6 would give 21; a missing list gives 0. Offers are made either way,
  // since the day is checked only when a box is to open.
  const int sum = six ? std::accumulate(six->begin(), six->end(), 0) : 0;
  const LotteryOffers offers = OffersOfTheDay(sum);
  gift_one = offers.gift_one;
  gift_two = offers.gift_two;
  // Each button is wired anew, so that one tap takes one offer however often the offers were made.
  if (gift_button1) {
    Label(*gift_button1, gift_one);
    // The handler reads gift_one at the tap, so it takes the offer the field holds then.
    click1_ = gift_button1->onClick.Subscribe([this] { Offer(gift_one); });
  }
  if (gift_button2) {
    Label(*gift_button2, gift_two);
    click2_ = gift_button2->onClick.Subscribe([this] { Offer(gift_two); });
  }
}

void ShopMaster::Offer(const std::string& offer) {
  // One lottery takes one offer: the offers go as soon as one is taken.
  if (MRFsay* merchant = MRFsayStatics().instance.get())
    if (merchant->choiceGift) merchant->choiceGift->SetActive(false);
  // Keys are compared in turn, and one that matches none of the three opens the lights offer.
  if (offer == "l-cardandlight")
    LightAndCard();
  else if (offer == "l-randomcards")
    RandomCards();
  else if (offer == "l-cards")
    Cards();
  else
    Lights();
}

void ShopMaster::LightAndCard() {
  OpenBox("l-cardandlight");
}

void ShopMaster::RandomCards() {
  OpenBox("l-randomcards");
}

void ShopMaster::Cards() {
  OpenBox("l-cards");
}

void ShopMaster::Lights() {
  OpenBox("l-light");
}

void ShopMaster::OpenBox(const std::string& offer) {
  ShopBoxMove* box = ShowShop();
  if (!box) return;
  // The picks are drawn only after a box exists, so a refused lottery leaves both maxima alone.
  // They must be set before the page opens, because its text shows them.
  const LotteryPicks picks = PicksOfOffer(offer, *Platform().random);
  ChooseCard::SetMax(picks.cards);
  ChooseLight::SetMax(picks.lights);
  if (picks.cardsFirst)
    box->Cards();
  else
    box->Light();
}

ShopBoxMove* ShopMaster::ShowShop() {
  if (!TodayCouldLottery() || !shopBox || !shopBox_canvas) return nullptr;
  Object& box = shopBox(*shopBox_canvas);
  // Storing the date uses up the day: a second tap fails the test above and gets no box.
  SaveLotteryDate();
  return box.GetInChildren<ShopBoxMove>(true);
}

void ShopMaster::OpenMrfCard() {
  // leftCard_ keeps a second note from opening over one that is still there.
  if (!TodayCouldLottery() || !mrfLeftCard || !shopBox_canvas || leftCard_) return;
  Object& card = mrfLeftCard(*shopBox_canvas);
  leftCard_ = &card;
  if (auto* button = card.GetInChildren<UiButton>(true))
    leftClick_ = button->onClick.Subscribe([this] { Gift_LeftByMrf(); });
}

void ShopMaster::Gift_LeftByMrf() {
  // The day is tested again because a lottery may have been taken while the note was open; the
  // note then closes without a gift.
  if (TodayCouldLottery()) {
    if (ObjectsMaster* objects = ObjectStatics().instance.get()) {
      objects->AddSomeObjectNoSave(Objects::StarLight, 1);
      objects->AddObject(Objects::SunLight);
      objects->PlayFrog();
    }
    SaveLotteryDate();
  }
  leftClick_.Reset();
  if (leftCard_) world().Destroy(*leftCard_);
}

}  // namespace knoll
