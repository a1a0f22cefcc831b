#include "neighbours/ChangeSeedData.h"

#include <algorithm>
#include <optional>

#include "collection/CardMaster.h"
#include "collection/CardMasterState.h"
#include "collection/MRFsay.h"
#include "collection/MRFsayState.h"
#include "engine/Object.h"
#include "engine/Services.h"
#include "engine/World.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UiInputField.h"
#include "garden/GardenState.h"
#include "garden/PlantTree.h"
#include "neighbours/ChangeSeedDataState.h"
#include "neighbours/NeighbourChance.h"
#include "neighbours/NeighbourHill.h"
#include "neighbours/ReadPoem.h"
#include "neighbours/SaveCloudMaster.h"
#include "neighbours/SaveCloudMasterState.h"
#include "neighbours/SeedParcel.h"
#include "platform/device/Log.h"
#include "platform/store/PreferenceStore.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "server/GetDataFromServer.h"
#include "shell/BasicMethod.h"
#include "shell/EntreSceneState.h"
#include "shell/LocalizasionState.h"
#include "shell/ReadTreeCsv.h"

namespace knoll {
namespace {

constexpr const char* kNameKey = "player_name";
constexpr const char* kDepotKey = "my_depot";
constexpr const char* kDateKey = "changeseed_date";
constexpr const char* kNoNeighbourKey = "no_neighbor_count";
/// A card that came back and is not handed over yet, kept so that leaving the hill or quitting loses nothing.
constexpr const char* kWaitingCardKey = "seed_card";
constexpr int kMostDepots = 10000;
constexpr int kOtherDepotOdds = 10;
constexpr int kOtherDepotFrom = 6;
constexpr int kMostLonelySwaps = 6;
constexpr double kBeforeWords = 0.5;
constexpr double kAfterHisWords = 1;
constexpr double kAfterWords = 1;
constexpr int kReadFrames = 1000;
constexpr int kReadMoreFrames = 2000;
constexpr int kReadGiftFrames = 5000;
constexpr int kMerchantWaitSeconds = 60;

ChangeSeedDataState& Published() {
  return Statics<ChangeSeedDataState>();
}

std::string FriendsFile() {
  return std::string(SaveCloudMaster::friendsFile);
}

Language Langue() {
  return LocalizasionStatics().langue;
}

/// A new home depot, drawn once and kept; drawn anew after many swaps that brought no neighbour.
int NewHomeDepot() {
  const int depots = std::min(Published().max_depot, kMostDepots);
  const int depot = SeedExchangeChance().Integer(1, depots);
  try {
    Platform().store->Save(kDepotKey, depot, FriendsFile());
  } catch (const std::exception& error) {
    platform::Log(std::string("种子仓库保存失败: ") + error.what());
  }
  return depot;
}

int HomeDepot() {
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists(kDepotKey, FriendsFile())) return store.Load<int>(kDepotKey, FriendsFile());
  } catch (const std::exception& error) {
    platform::Log(std::string("种子仓库读取失败: ") + error.what());
  }
  return NewHomeDepot();
}

/// Waits until the player presses, or for that many frames at most.
Routine PressOrFrames(World& world, int frames) {
  for (int frame = 0; frame < frames; ++frame) {
    co_await NextFrame();
    const InputSystem* input = InputSystem::Of(world);
    if (input && input->PointerDown()) co_return;
  }
}

bool MerchantHere() {
  const MRFsay* merchant = MRFsayStatics().instance.get();
  return merchant && merchant->Visible();
}

/// The press that ends a step of the exchange may close his last words in the same frame; he speaks again
/// once they are gone.
Routine SayOnceHisWordsAreGone(std::string words) {
  co_await GameSeconds(kAfterHisWords);
  MRFsay::SayWordsOnce_Content(words);
}

/// What came back from a depot, kept until its card is handed over.
void KeepWaitingCard(const SeedParcel& parcel) {
  const Language langue = static_cast<Language>(parcel.langue);
  platform::Json card = platform::Json::object();
  card["tree"] = parcel.tree;
  card["name"] = BasicMethod::ConstructName(parcel.name, langue);
  card["verse"] = parcel.poemRow ? UnmarkedWords(ReadPoem::Get(*parcel.poemRow, LanguageName(langue))) : "";
  try {
    Platform().store->Put(kWaitingCardKey, std::move(card), FriendsFile());
  } catch (const std::exception& error) {
    platform::Log(std::string("种子卡片保存失败: ") + error.what());
  }
}

/// The swap at the server. It runs on the sharing's object, which outlives the hill scene, so that a parcel
/// coming back while the player is away is kept all the same.
Routine ExchangeAtDepot(Tree seed) {
  ChangeSeedDataState& published = Published();
  const int depots = published.max_depot;
  int depot = DepotFor(HomeDepot(), depots);
  const std::string own = EntreStatics().seed_id;
  const SeedParcel mine{published.player_name, static_cast<int>(seed), own, static_cast<int>(Langue()),
                        std::to_string(Statics<ReadPoemState>().index)};
  const std::string name = BasicMethod::ConstructName(published.player_name, Langue());
  const std::string verse = ReadPoem::Get(*mine.poemRow, LanguageName(Langue()));
  co_await SayOnceHisWordsAreGone(ReceiptWords(UnmarkedWords(name), verse));
  platform::Random& random = SeedExchangeChance();
  if (random.Integer(0, kOtherDepotOdds) >= kOtherDepotFrom) depot = random.Integer(1, depots);
  GetDataFromServer* server = ServerStatics().instance.get();
  if (!server) co_return;
  server->ExchangeSeed(depot, ParcelText(mine));
  for (int frame = 0; ServerStatics().seedsInfo.empty() && frame < GetDataFromServer::normalWaitFrame;
       ++frame)
    co_await NextFrame();
  const std::optional<SeedParcel> parcel = ReadParcel(ServerStatics().seedsInfo);
  if (!parcel) co_return;
  platform::PreferenceStore& prefs = *Platform().prefs;
  if (parcel->id == own || SaveCloudMaster::HaveForbidden(parcel->id)) {
    const int lonely = prefs.GetInt(kNoNeighbourKey, 0) + 1;
    prefs.SetInt(kNoNeighbourKey, lonely);
    if (lonely > kMostLonelySwaps) NewHomeDepot();
    co_return;
  }
  prefs.SetInt(kNoNeighbourKey, 0);
  SaveCloudMaster::AddNeighborId(parcel->id);
  KeepWaitingCard(*parcel);
  if (ChangeSeedData* data = published.instance.get()) data->DeliverWaitingCard();
}

void ForgetWaitingCard() {
  try {
    Platform().store->DeleteKey(kWaitingCardKey, FriendsFile());
  } catch (const std::exception& error) {
    platform::Log(std::string("种子卡片删除失败: ") + error.what());
  }
}

platform::Json WaitingCard() {
  try {
    return Platform().store->Get(kWaitingCardKey, FriendsFile());
  } catch (const std::exception& error) {
    platform::Log(std::string("种子卡片读取失败: ") + error.what());
    return platform::Json();
  }
}

}  // namespace

void ChangeSeedData::Started() {
  ChangeSeedDataState& published = Published();
  saveFile = FriendsFile();
  if (published.instance && published.instance.get() != this) {
    SetEnabled(false);
    return;
  }
  published.instance = this;
  try {
    platform::SaveStore& store = *Platform().store;
    if (store.KeyExists(kNameKey, saveFile))
      published.player_name = store.Load<std::string>(kNameKey, saveFile);
  } catch (const std::exception& error) {
    platform::Log(std::string("名字读取失败: ") + error.what());
  }
  changeseed_date = Platform().prefs->GetString(kDateKey, "");
  DeliverWaitingCard();
}

void ChangeSeedData::Destroyed() {
  if (Published().instance.get() == this) Published().instance = nullptr;
}

bool ChangeSeedData::NamePanelOpen() const {
  return setNameCavas && setNameCavas->ActiveSelf();
}

void ChangeSeedData::SetPlayerName() {
  // No name stands in while the panel is open: leaving it without one leaves the player nameless.
  if (!setNameCavas || NamePanelOpen()) return;
  if (inputField) inputField->SetValue("");
  setNameCavas->SetActive(true);
  MRFsay::SayWordsOnce("mrf-name");
}

void ChangeSeedData::SubmitPlayerName() {
  if (!inputField) return;
  const std::string name = OneCharacterName(inputField->Value());
  if (name.empty()) return;
  ChangeSeedDataState& published = Published();
  published.player_name = name;
  try {
    Platform().store->Save(kNameKey, name, saveFile);
  } catch (const std::exception& error) {
    platform::Log(std::string("名字保存失败: ") + error.what());
  }
  if (setNameCavas) setNameCavas->SetActive(false);
  StartRoutine(
      SayOnceHisWordsAreGone(GreetingWords(UnmarkedWords(BasicMethod::ConstructName(name, Langue())))));
}

void ChangeSeedData::Change_Seed(Tree tree) {
  if (!BasicMethod::NewDay(changeseed_date)) {
    MRFsay::SayWordsOnce("mrf-enoughseed");
    Published().resetNameCount += 1;
    return;
  }
  changeseed_date = BasicMethod::DateToString(EntreStatics().lastRealTime);
  if (PlantTree* planter = PlanterStatics().instance.get()) planter->UseSeed();
  Component* runner = SaveCloudStatics().instance.get();
  (runner ? runner : this)->StartRoutine(ExchangeAtDepot(tree));
  Platform().prefs->SetString(kDateKey, changeseed_date);
}

void ChangeSeedData::DeliverWaitingCard() {
  if (delivering_) return;
  if (WaitingCard().is_null()) return;
  StartRoutine(SaySeed());
}

Routine ChangeSeedData::SaySeed() {
  delivering_ = true;
  const platform::Json card = WaitingCard();
  const platform::Json tree = card.is_object() ? card.value("tree", platform::Json()) : platform::Json();
  if (!tree.is_number_integer()) {
    // What cannot be read is no card; it is dropped so that it does not stand in the way of later ones.
    ForgetWaitingCard();
    delivering_ = false;
    co_return;
  }
  const int species = tree.get<int>();
  const auto text = [&card](const char* key) {
    const auto it = card.find(key);
    return it != card.end() && it->is_string() ? it->get<std::string>() : std::string();
  };
  const std::string words =
      GiftWords(text("name"), ReadTreeCsv::TreeName(TreeName(static_cast<Tree>(species))), text("verse"));
  // He hands the card over himself, once he is on the hill; on a day he does not come, it comes all the same.
  for (int waited = 0; waited < kMerchantWaitSeconds && !MerchantHere(); ++waited) co_await RealSeconds(1);
  co_await GameSeconds(kBeforeWords);
  // The merchant may still be speaking: the player reads on before he turns to the card.
  co_await PressOrFrames(world(), kReadFrames);
  co_await PressOrFrames(world(), kReadMoreFrames);
  co_await SayOnceHisWordsAreGone(words);
  co_await GameSeconds(kAfterWords);
  co_await PressOrFrames(world(), kReadFrames);
  co_await PressOrFrames(world(), kReadGiftFrames);
  if (CardMaster* cards = CardStatics().instance.get()) {
    cards->AddNewCards({species});
    ForgetWaitingCard();
  }
  delivering_ = false;
}

}  // namespace knoll
