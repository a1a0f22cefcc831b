/*
 * Runs the exchange of gifts in two halves joined by pending_. Check decides from the stored
 * record, the inventory and the trees which buttons show; it runs after a start delay, on
 * inventory changes and after a seed is returned. A Send method passes Give the price, the thanks
 * line and the member function that pays the player back. Give takes the price at once, while that
 * function waits in pending_ until ReturnGift fires or the component is destroyed.
 */
#include "collection/ChangeGiftWithMrf.h"

#include "collection/CardMaster.h"
#include "collection/GiftRules.h"
#include "collection/MRFsay.h"
#include "collection/MuRongFuDialogWriter.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/ui/UiButton.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedMaster.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "server/GetDataFromServer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/Tip_Disposable.h"

namespace knoll {
namespace {

constexpr std::string_view kRecordKey = "giveGift_date";
constexpr double kFirstCheck = 2;
constexpr int kBottleDraws = 10;
constexpr int kBottleShare = 6;

std::string Today() {
  return BasicMethod::DateToString(EntreStatics().lastRealTime);
}

ObjectsMaster* Inventory() {
  return ObjectStatics().instance.get();
}

int Draw(int lo, int hi) {
  return Platform().random->Integer(lo, hi + 1);
}

// A seed counts as much as a tree, so a player who holds only the star seed is already moved on to
// the moon seed.
bool HasStarTreeOrSeed() {
  return TreeStatics().alreadyHave_starTree || SeedMaster::HowManySeed(Tree::starTree) > 0;
}

bool HasMoonTreeOrSeed() {
  return TreeStatics().alreadyHave_moonTree || SeedMaster::HowManySeed(Tree::moonTree) > 0;
}

void Shown(const Ref<UiButton>& button, bool shown) {
  if (button) button->object().SetActive(shown);
}

}  // namespace

void ChangeGiftWithMrf::Started() {
  giveGift_date.clear();
  for (auto part : BasicMethod::Split(Platform().prefs->GetString(kRecordKey), ';'))
    giveGift_date.emplace_back(part);
  Later("Check", kFirstCheck, [this] { Check(); });
  objectsChange_ = ObjectStatics().ObjectsChange.Subscribe([this] { Check(); });
  const auto wire = [this](const Ref<UiButton>& button, void (ChangeGiftWithMrf::*send)()) {
    if (button) sends_.push_back(button->onClick.Subscribe([this, send] { (this->*send)(); }));
  };
  wire(sendWater_button, &ChangeGiftWithMrf::SendWater);
  wire(sendBirdSong_button, &ChangeGiftWithMrf::SendBirdSong);
  wire(sendFruitHeart_button, &ChangeGiftWithMrf::SendFruitHeart);
  wire(sendStarNote_button, &ChangeGiftWithMrf::SendStarNote);
  if (gift_button)
    open_ = gift_button->onClick.Subscribe([this] {
      if (GiftStatics().allow_sendGift) ShowPanel();
    });
}

// Starts from nothing allowed, so an early return leaves the gift button hidden and allow_sendGift
// false. Record and day are read anew on each run, so a gift just noted counts at once.
void ChangeGiftWithMrf::Check() {
  ChangeGiftWithMrfState& state = GiftStatics();
  haveGift = false;
  state.allow_sendGift = false;
  Shown(gift_button, false);
  const std::string record = Platform().prefs->GetString(kRecordKey);
  if (GaveTwoGifts(record, Today())) return;
  const TreeMasterState& trees = TreeStatics();
  const GiftOffer offer =
      OfferedGifts(ObjectStatics().all_my_objects,
                   {trees.bigTree, trees.oldestTree != nullptr, HasStarTreeOrSeed(), HasMoonTreeOrSeed()});
  Shown(sendWater_button, offer.water);
  Shown(sendBirdSong_button, offer.birdSong);
  Shown(sendFruitHeart_button, offer.fruitHeart);
  Shown(sendStarNote_button, offer.starNote);
  haveGift = offer.Any();
  if (!haveGift) return;
  state.allow_sendGift = true;
  // The permission above holds even while the merchant is away; only the button waits for him to
  // be active and at finishJob.
  const MRFsay* merchant = MRFsayStatics().instance.get();
  if (merchant && merchant->object().ActiveInHierarchy() && merchant->stateNow == MRFsay::State::finishJob)
    Shown(gift_button, true);
}

void ChangeGiftWithMrf::ShowPanel() {
  if (gift_panel) gift_panel->SetActive(true);
}

void ChangeGiftWithMrf::AlreadyGiveGift() {
  GiftStatics().gift_inResturn = true;
  const std::string record = Platform().prefs->GetString(kRecordKey);
  if (BasicMethod::NewDay(BasicMethod::Split(record, ';')[0])) Shown(gift_button, false);
  Platform().prefs->SetString(kRecordKey, GiftRecordAfter(record, Today()));
}

void ChangeGiftWithMrf::ReturnWhenHisLineEnds(void (ChangeGiftWithMrf::*returnGift)()) {
  pending_ = returnGift;
  returnGift_ = DialogWriterStatics().ReturnGift.Subscribe([this] {
    // Emptying pending_ before the call makes the gift run once and leaves Give free to accept
    // another. Destroyed takes it the same way, so the two cannot both pay.
    auto gift = std::exchange(pending_, nullptr);
    returnGift_.Reset();
    if (gift) (this->*gift)();
  });
}

void ChangeGiftWithMrf::Give(Objects cost, int amount, const std::string& line,
                             void (ChangeGiftWithMrf::*returnGift)()) {
  ObjectsMaster* inventory = Inventory();
  // A tap that comes after the inventory changed, or while a return is still due, takes nothing.
  if (!inventory || pending_ || !ObjectsMaster::EnoughObject(cost, amount)) return;
  if (gift_panel) gift_panel->SetActive(false);
  // The gift is noted and its return set up before the price is taken, so a Check or a tap set off
  // by the removal finds this gift counted and pending_ filled. The subscription must also stand
  // before his line starts, or an early ReturnGift would be missed.
  AlreadyGiveGift();
  ReturnWhenHisLineEnds(returnGift);
  inventory->RemoveSomeObject(cost, amount);
  MRFsay::SayWordsOnce(line);
}

void ChangeGiftWithMrf::SendWater() {
  Give(Objects::Water, kWaterGift, "mrf-receiveWater", &ChangeGiftWithMrf::OneCard);
}

void ChangeGiftWithMrf::SendBirdSong() {
  Give(Objects::BirdSongs, kBirdSongGift, "mrf-receiveBirdSong", &ChangeGiftWithMrf::CardOrBottle);
}

void ChangeGiftWithMrf::SendFruitHeart() {
  // Tested here as well as in Give, so that the line about fruit trees goes to players who could
  // pay. That branch ends before Give: nothing is taken and the stored record stays as it was.
  if (!ObjectsMaster::EnoughObject(Objects::FruitHeart, kFruitHeartGift)) return;
  if (TreeStatics().fruitingTrees.empty()) {
    if (gift_panel) gift_panel->SetActive(false);
    MRFsay::SayWordsOnce("mrf-nofruittree");
    return;
  }
  Give(Objects::FruitHeart, kFruitHeartGift, "mrf-receiveFruitHeart", &ChangeGiftWithMrf::OneFruitCard);
}

// What the player still lacks decides the return: the star seed first, then the moon seed. With
// both held nothing is taken, and Check refreshes the outdated offer.
void ChangeGiftWithMrf::SendStarNote() {
  if (!HasStarTreeOrSeed())
    Give(Objects::StarNote, kStarNoteGift, "mrf-receiveStarNote", &ChangeGiftWithMrf::OneStarSeed);
  else if (!HasMoonTreeOrSeed())
    Give(Objects::StarNote, kStarNoteGift, "mrf-receiveStarNote2", &ChangeGiftWithMrf::OneMoonSeed);
  else
    Check();
}

void ChangeGiftWithMrf::AddCardOf(int species) {
  if (CardMaster* master = CardStatics().instance.get())
    master->AddNewCards({species});
  else
    CardMaster::Deliver({species});
}

void ChangeGiftWithMrf::OneCard() {
  platform::Log("发卡");
  // Without a species list from the server the return falls back to a bottle.
  const auto& six = ServerStatics().sixTreeSpecies;
  if (!six || six->empty()) {
    OneBottle();
    return;
  }
  AddCardOf((*six)[static_cast<std::size_t>(Draw(0, static_cast<int>(six->size()) - 1))]);
}

void ChangeGiftWithMrf::OneBottle() {
  // Drawn into a variable first because C++ leaves the order of argument evaluation open; with
  // both draws inside the call, the same random sequence could give another bottle.
  const int first = Draw(0, kBottleDraws - 1);
  const Objects bottle = BottleOf(first, Draw(0, kBottleDraws - 1));
  if (ObjectsMaster* inventory = Inventory()) inventory->AddObject(bottle);
}

// Draw includes both ends, so it yields 0 to 9 here: 0 to 5 give a bottle and 6 to 9 a card, six
// chances in ten against four.
void ChangeGiftWithMrf::CardOrBottle() {
  if (Draw(0, kBottleDraws - 1) < kBottleShare)
    OneBottle();
  else
    OneCard();
}

void ChangeGiftWithMrf::OneFruitCard() {
  // The tree that bore the fruit may have left meanwhile: the gift is still returned, as a card of the day.
  const auto& fruiting = TreeStatics().fruitingTrees;
  if (fruiting.empty()) {
    OneCard();
    return;
  }
  AddCardOf(
      static_cast<int>(fruiting[static_cast<std::size_t>(Draw(0, static_cast<int>(fruiting.size()) - 1))]));
}

void ChangeGiftWithMrf::OneStarSeed() {
  if (SeedMaster* seeds = SeedStatics().instance.get()) seeds->AddOneSeed(Tree::starTree);
  Tip_Disposable::ShowMenucsv("tip-getstarseed");
  if (ObjectsMaster* inventory = Inventory()) inventory->PlayFrog();
  Check();
}

void ChangeGiftWithMrf::OneMoonSeed() {
  if (SeedMaster* seeds = SeedStatics().instance.get()) seeds->AddOneSeed(Tree::moonTree);
  Tip_Disposable::ShowMenucsv("tip-getmoonseed");
  if (ObjectsMaster* inventory = Inventory()) inventory->PlayFrog();
  Check();
}

void ChangeGiftWithMrf::Destroyed() {
  // A gift paid for is never lost: when the scene or the game ends before his line does, it is returned now.
  if (auto gift = std::exchange(pending_, nullptr)) {
    GiftStatics().gift_inResturn = false;
    (this->*gift)();
  }
  // The handlers hold this component's pointer and must not outlive it.
  objectsChange_.Reset();
  returnGift_.Reset();
  open_.Reset();
  sends_.clear();
}

}  // namespace knoll
