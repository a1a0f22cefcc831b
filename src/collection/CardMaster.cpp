/*
 * Loads, grows and shrinks the card collection in CardStatics() and keeps the save in step with
 * it. New cards go through AddAndSaveCards, which updates the lists, the counts and the deck and
 * saves the cards in one go. The unlocked species and pictures may be saved some frames later, and
 * unlocksUnsaved marks that gap. Destroyed closes the gap when the routine is cut short, and Load
 * refills the unlocked lists from the cards owned.
 */
#include "collection/CardMaster.h"

#include <algorithm>

#include "collection/AddCard.h"
#include "collection/GetCardState.h"
#include "collection/ShowCard.h"
#include "engine/Services.h"
#include "platform/device/Log.h"
#include "platform/store/Random.h"
#include "platform/store/SaveStore.h"
#include "shell/EntreScene.h"

namespace knoll {
namespace {

constexpr double kRemovalPause = 0.1;
// A new game's two cards are drawn from the first nine species.
constexpr int kGiftSpecies = 9;
// A species number this version does not know becomes one of the first eight.
constexpr int kStandInSpecies = 8;

platform::SaveStore& Store() {
  return *Platform().store;
}

void SaveCards() {
  // Only the cards themselves are written, in order of arrival; the counts and the deck are
  // rebuilt from them by Load.
  Store().Save("all_my_cards", [] {
    platform::Json list = platform::Json::array();
    for (const auto& card : CardStatics().all_my_cards) list.push_back(*card);
    return list;
  }());
}

void SaveUnlockedTree() {
  Store().Save("unlockedTree", [] {
    platform::Json list = platform::Json::array();
    for (Tree tree : CardStatics().unlockedTree) list.push_back(static_cast<int>(tree));
    return list;
  }());
}

void SaveUnlockedCard() {
  Store().Save("unlockedCard", CardStatics().unlockedCard);
}

/// The cards of a saved list; a record that is no card is logged and left out.
CardList ReadCards(const platform::Json& json) {
  CardList cards;
  if (!json.is_array()) return cards;
  for (const platform::Json& record : json) {
    // The try stands inside the loop, so a damaged record costs only itself. The next SaveCards
    // writes the list without it.
    try {
      cards.push_back(std::make_shared<Card>(record.get<Card>()));
    } catch (const std::exception& error) {
      platform::Log(std::string("跳过损坏的卡片记录：") + error.what());
    }
  }
  return cards;
}

std::vector<Tree> ReadTrees(const platform::Json& json) {
  std::vector<Tree> trees;
  if (json.is_array())
    for (const platform::Json& item : json)
      if (item.is_number_integer()) trees.push_back(static_cast<Tree>(item.get<int>()));
  return trees;
}

std::vector<std::string> ReadTexts(const platform::Json& json) {
  std::vector<std::string> texts;
  if (json.is_array())
    for (const platform::Json& item : json)
      if (item.is_string()) texts.push_back(item.get<std::string>());
  return texts;
}

}  // namespace

void CardMaster::Created() {
  CardMasterState& state = CardStatics();
  // A second controller leaves isInstance_ false, so its Started and Destroyed do not touch the
  // shared collection.
  if (state.instance) {
    platform::Log("卡组控制器多余！！");
    world().Destroy(*this);
    return;
  }
  state.instance = this;
  isInstance_ = true;
}

void CardMaster::Started() {
  if (isInstance_) Load();
}

void CardMaster::Destroyed() {
  // Cards whose routine was cut short by the end of the scene or the game keep their species and pictures.
  CardMasterState& state = CardStatics();
  if (!isInstance_ || !state.unlocksUnsaved) return;
  SaveUnlockedTree();
  SaveUnlockedCard();
  state.unlocksUnsaved = false;
}

void CardMaster::Load() {
  CardMasterState& state = CardStatics();
  // The collection outlives the controller. Loading it again would fold the same cards into the
  // counts a second time, because CheckSameCard adds to what is there.
  if (state.readed) return;
  platform::SaveStore& store = Store();
  state.unlockedTree = ReadTrees(store.Get("unlockedTree", platform::SaveStore::kMainDocument));
  state.unlockedCard = ReadTexts(store.Get("unlockedCard", platform::SaveStore::kMainDocument));
  if (store.KeyExists("all_my_cards")) {
    state.all_my_cards = ReadCards(store.Get("all_my_cards", platform::SaveStore::kMainDocument));
    CheckSameCard(state.all_my_cards);
    // The lists of what was ever received follow the cards owned: a run cut off before it saved them, or a
    // save from before they were kept, loses nothing.
    const std::size_t trees = state.unlockedTree.size();
    const std::size_t pictures = state.unlockedCard.size();
    NoteUnlockedCard(state.all_my_cards);
    NoteUnlockedTree(state.all_my_cards);
    // The Note functions only append, so a changed size is enough to tell that a list needs
    // saving.
    if (state.unlockedTree.size() != trees) SaveUnlockedTree();
    if (state.unlockedCard.size() != pictures) SaveUnlockedCard();
  } else {
    // A new game: its two cards wait for trusted time, and the next start of the controller tries again.
    if (EntreScene::WrongTime()) return;
    platform::Log("新游戏赠卡");
    platform::Random& random = *Platform().random;
    // The two draws are independent, so both gift cards can be of one species.
    const int a = random.Integer(1, kGiftSpecies + 1);
    const int b = random.Integer(1, kGiftSpecies + 1);
    StartRoutine(AddNewCardCoro(true, true, {a, b}));
  }
  state.readed = true;
}

void CardMaster::AddNewCards(const std::vector<int>& treeIndex) {
  StartRoutine(AddNewCardCoro(true, true, treeIndex));
}

void CardMaster::AddNewCards_NotShow(bool clearNewCardslist, const std::vector<int>& treeIndex) {
  StartRoutine(AddNewCardCoro(clearNewCardslist, false, treeIndex));
}

void CardMaster::JustShowNewCards() {
  if (showCardPanel) showCardPanel->SetActive(true);
  CardStatics().HaveNewCards.Raise();
}

CardList CardMaster::AddAndSaveCards(bool clearNewCardslist, const std::vector<int>& treeIndex) {
  CardMasterState& state = CardStatics();
  if (clearNewCardslist) state.newCards.clear();
  CardList got;
  for (int number : treeIndex) {
    if (number < GetCardState::validIndexMin || number > GetCardState::validIndexMax) {
      platform::Log("有无效树序号:" + std::to_string(number));
      number = Platform().random->Integer(1, kStandInSpecies + 1);
    }
    // The same object goes into all three lists. DeleteCard finds a card by its pointer, so a copy
    // in one of them could not be removed.
    auto card = std::make_shared<Card>(AddCard::AddOneCard(number));
    state.all_my_cards.push_back(card);
    state.newCards.push_back(card);
    got.push_back(card);
  }
  // The cards are folded in one by one so that the deck's growth shows for each: two cards with
  // the same new picture grow it once and call KeepTurnOver once.
  for (const auto& card : got) {
    const std::size_t deckBefore = state.different_cards.size();
    CheckSameCard({card});
    // A deck that the player turned around is turned again as each new picture joins it.
    if (ShowCard* viewer = ShowCardStatics().instance.get())
      if (state.different_cards.size() > deckBefore) viewer->KeepTurnOver();
  }
  NoteUnlockedCard(got);
  NoteUnlockedTree(got);
  // Stays set until the two unlocked lists are saved, by AddNewCardCoro, Deliver or Destroyed.
  state.unlocksUnsaved = true;
  SaveCards();
  return got;
}

void CardMaster::Deliver(const std::vector<int>& treeIndex) {
  if (CardMaster* master = CardStatics().instance.get()) {
    master->StartRoutine(master->AddNewCardCoro(true, true, treeIndex));
    return;
  }
  // With no controller there is no routine to spread the work over frames, so all three lists are
  // saved before this returns. No panel opens and no notice is raised, but the cards remain in
  // newCards.
  AddAndSaveCards(true, treeIndex);
  SaveUnlockedTree();
  SaveUnlockedCard();
  CardStatics().unlocksUnsaved = false;
}

// The species numbers are taken by value because the routine may outlive the caller's list.
Routine CardMaster::AddNewCardCoro(bool clearNewCardslist, bool show, std::vector<int> treeIndex) {
  CardMasterState& state = CardStatics();
  const CardList got = AddAndSaveCards(clearNewCardslist, treeIndex);
  co_await NextFrame();
  SaveUnlockedTree();
  co_await NextFrame();
  SaveUnlockedCard();
  state.unlocksUnsaved = false;
  co_await NextFrame();
  // The panel is switched on a frame before the notice is raised, which gives a listener that
  // comes up with the panel time to subscribe.
  if (show && showCardPanel) showCardPanel->SetActive(true);
  co_await NextFrame();
  if (show) state.HaveNewCards.Raise();
  platform::Log("新获得卡片【数目】：" + std::to_string(got.size()) + "【总数目】：" +
                std::to_string(state.all_my_cards.size()));
}

void CardMaster::DeleteCard(const std::shared_ptr<Card>& _card) {
  const double now = world().Time().game;
  // After a removal at 5.00 s, one at 5.05 s is ignored and one at 5.20 s goes through. The start
  // value of -1 lets a removal at time 0 pass.
  if (now - lastTime < kRemovalPause) return;
  // The pause starts here, before the search, so a call with a card that is not owned also holds
  // up the next removal.
  lastTime = now;
  CardMasterState& state = CardStatics();
  const auto it = std::find(state.all_my_cards.begin(), state.all_my_cards.end(), _card);
  if (it == state.all_my_cards.end()) return;
  state.all_my_cards.erase(it);
  SaveCards();
  // The counts and the deck are rebuilt from empty rather than adjusted: when the spent card was
  // the one standing in the deck, the next owned card with that picture must take its place. The
  // unlocked lists are left alone.
  state.sameCards.clear();
  state.different_cards.clear();
  CheckSameCard(state.all_my_cards);
}

void CardMaster::CheckSameCard(const CardList& cards) {
  CardMasterState& state = CardStatics();
  for (const auto& card : cards) {
    // A count is made at 0 the first time a path is met, and that card joins the deck. Paths A, A,
    // B give the counts 2 and 1 and a deck of two. Calls add up, so a full rebuild must clear both
    // containers first.
    auto [count, fresh] = state.sameCards.try_emplace(card->my_image_path, 0);
    ++count->second;
    if (fresh) state.different_cards.push_back(card);
  }
}

void CardMaster::NoteUnlockedTree(const CardList& cards) {
  std::vector<Tree>& trees = CardStatics().unlockedTree;
  for (const auto& card : cards)
    if (std::find(trees.begin(), trees.end(), card->my_tree) == trees.end()) trees.push_back(card->my_tree);
}

void CardMaster::NoteUnlockedCard(const CardList& cards) {
  CardMasterState& state = CardStatics();
  for (const auto& card : cards) {
    const std::string key = CardPictureKey(*card);
    if (std::find(state.unlockedCard.begin(), state.unlockedCard.end(), key) == state.unlockedCard.end())
      state.unlockedCard.push_back(key);
  }
}

}  // namespace knoll
