/*
 * Runs the card controller on a simulated world and checks both its shared state and what it
 * saves. A controller starts on the frame after it is made, so each test prepares the store and
 * the trust in the time before it advances frames. Cards then go from the full list into a deck
 * with one card per picture, and into saved lists of the species and pictures ever received.
 */
#include <gtest/gtest.h>

#include "collection/AddCard.h"
#include "collection/CardMaster.h"
#include "tests/collection/CardsFixture.h"

namespace knoll {
namespace {

using test::CardsFixture;

class CardCollectionTest : public CardsFixture {
 protected:
  /// A controller on its own object, started at the next frame; the panel it opens is `panel`.
  CardMaster& Master() {
    Object& object = world->Create("CardMaster");
    CardMaster& master = object.Add<CardMaster>();
    panel = &world->Create("NewCardPanel");
    // The panel starts hidden, so finding it active later proves that the controller opened it.
    panel->SetActive(false);
    master.showCardPanel = panel;
    return master;
  }

  std::vector<int> SavedSpecies() {
    std::vector<int> species;
    // Reads the saved document, not the list in memory, so these tests also prove that the cards
    // were stored.
    for (const auto& card : Saved("all_my_cards")) species.push_back(card["my_tree"].get<int>());
    return species;
  }

  void GiveCards(const std::vector<int>& species) {
    Master();
    // Has to come before the first frame, when the controller starts. A saved list, even an empty
    // one, marks a game already begun; without it the two cards of a new game would mix with the
    // given species.
    store->Save("all_my_cards", platform::Json::array());
    Frames(1);
    CardStatics().instance->AddNewCards(species);
    // Adding cards is spread over frames, so a few must pass before the lists are complete and the
    // panel is open.
    Frames(5);
  }

  Object* panel = nullptr;
};

TEST_F(CardCollectionTest, ANewGameGetsTwoCardsOfTheFirstNineSpeciesAndShowsThem) {
  int shown = 0;
  Subscription heard = Cards().HaveNewCards.Subscribe([&] { ++shown; });
  Master();
  Frames(6);
  const std::vector<int> species = SavedSpecies();
  ASSERT_EQ(species.size(), 2u);
  for (int s : species) EXPECT_TRUE(s >= 1 && s <= 9) << s;
  EXPECT_EQ(Cards().newCards.size(), 2u);
  // The two cards may show the same picture, which unlocks only one entry, so the count is
  // compared with the deck and not with 2.
  EXPECT_EQ(Saved("unlockedCard").size(), Cards().different_cards.size());
  EXPECT_FALSE(Saved("unlockedTree").empty());
  EXPECT_TRUE(panel->ActiveSelf());
  EXPECT_EQ(shown, 1);
}

TEST_F(CardCollectionTest, TheGiftWaitsForTrustedTimeAndComesAtALaterStart) {
  // The fixture has already made the time trusted; this takes it back before the controller
  // starts.
  EntreStatics().realTime = false;
  Master();
  Frames(6);
  // Null, not an empty list: nothing was saved, so a later start still counts as a new game.
  EXPECT_TRUE(Saved("all_my_cards").is_null());
  EXPECT_FALSE(Cards().readed);

  world->Destroy(*CardStatics().instance);
  Frames(1);
  Trust();
  Master();
  Frames(6);
  EXPECT_EQ(SavedSpecies().size(), 2u);
}

TEST_F(CardCollectionTest, TheDeckHoldsOnePictureOnceInOrderOfArrivalAndSpendingKeepsThatOrder) {
  GiveCards({});
  CardMasterState& cards = Cards();
  // The card has to be in the full list before CheckSameCard, as it would be in play. That call
  // updates the deck and the count for its picture.
  const auto make = [&](Tree tree, int picture) {
    auto card = std::make_shared<Card>(tree, picture);
    cards.all_my_cards.push_back(card);
    CardMaster::CheckSameCard({card});
    return card;
  };
  const auto a1 = make(Tree::prunus, 1);
  const auto b = make(Tree::malus, 2);
  const auto a2 = make(Tree::prunus, 1);
  const auto c = make(Tree::acer, 3);
  // Pointers are compared here, so the deck must hold a1 itself; a2 has the same picture and only
  // raises its count to 2.
  ASSERT_EQ(cards.different_cards, (CardList{a1, b, c}));
  EXPECT_EQ(cards.sameCards["Cards/prunus01"], 2);

  CardMaster& master = *cards.instance;
  master.DeleteCard(a1);
  // With a1 spent, a2 stands for the picture, but at its own place of arrival. The cards left are
  // b, a2, c, so it comes after b and does not take over a1's first place.
  EXPECT_EQ(cards.different_cards, (CardList{b, a2, c}));
  EXPECT_EQ(cards.sameCards["Cards/prunus01"], 1);
  // A second removal within a tenth of a second is ignored, even of another card.
  master.DeleteCard(b);
  EXPECT_EQ(cards.all_my_cards.size(), 3u);
  Seconds(0.2);
  master.DeleteCard(a2);
  EXPECT_EQ(cards.different_cards, (CardList{b, c}));
  EXPECT_EQ(Saved("all_my_cards").size(), 2u);
  // A card that is not held removes nothing.
  Seconds(0.2);
  // This card has the tree and picture of c but is another object. Cards are found by identity, so
  // c stays.
  master.DeleteCard(std::make_shared<Card>(Tree::acer, 3));
  EXPECT_EQ(cards.all_my_cards.size(), 2u);
}

TEST_F(CardCollectionTest, SpeciesThisVersionDoesNotKnowBecomeOneOfTheFirstEight) {
  GiveCards({0, 43, 42});
  const std::vector<int> species = SavedSpecies();
  ASSERT_EQ(species.size(), 3u);
  EXPECT_TRUE(species[0] >= 1 && species[0] <= 8);
  EXPECT_TRUE(species[1] >= 1 && species[1] <= 8);
  // 42 is still a known species and is kept, while 0 and 43 are replaced.
  EXPECT_EQ(species[2], 42);
  for (const auto& card : Saved("all_my_cards")) {
    const Card read = card.get<Card>();
    // The picture and the season have to belong to the species that was put in, not to the unknown
    // number it replaced.
    EXPECT_EQ(read.my_image_path, CardPicturePath(read.my_tree, read.card_index));
    EXPECT_EQ(read.my_season, SeasonBand(read.my_tree));
  }
}

TEST_F(CardCollectionTest, AnEmptyListStillSavesAndOpensThePanelOnNoCards) {
  GiveCards({});
  EXPECT_TRUE(Saved("all_my_cards").is_array());
  EXPECT_TRUE(Saved("unlockedTree").is_array());
  EXPECT_TRUE(Saved("unlockedCard").is_array());
  EXPECT_TRUE(panel->ActiveSelf());
}

TEST_F(CardCollectionTest, ALoadBringsTheReceivedListsUpToTheCardsAndSkipsADamagedRecord) {
  // As after a run killed between saving its cards and saving what they unlocked.
  store->Put("all_my_cards",
             platform::Json::parse(
                 R"([{"my_season":1,"my_tree":1,"my_image_path":"Cards/prunus04","qa":[""],"card_index":4},
                                     {"my_tree":"broken"},
                                     {"my_season":4,"my_tree":40,"my_image_path":"Cards/pinus02","qa":[""],"card_index":2}])"),
             platform::SaveStore::kMainDocument);
  // Entries are species;picture. The first card, species 1 with picture 4, is listed already, so
  // only 40;2 is missing. Species 7 stays though no card of it is held, since the lists remember
  // what was received.
  store->Save("unlockedCard", std::vector<std::string>{"7;1", "1;4"});
  store->Save("unlockedTree", std::vector<int>{7, 1});
  Master();
  Frames(2);
  EXPECT_EQ(Cards().all_my_cards.size(), 2u);
  EXPECT_EQ(Saved("unlockedCard"), platform::Json::parse(R"(["7;1","1;4","40;2"])"));
  EXPECT_EQ(Saved("unlockedTree"), platform::Json::parse("[7,1,40]"));
}

TEST_F(CardCollectionTest, CardsBeingAddedWhenTheRunEndsAreKept) {
  GiveCards({});
  CardStatics().instance->AddNewCards({12, 13});
  // No frame passes between the call and the end of the run, so the two cards must survive without
  // the steps that later frames would have done.
  NewRun();
  Trust();
  Master();
  Frames(2);
  EXPECT_EQ(Cards().all_my_cards.size(), 2u);
  EXPECT_EQ(Saved("unlockedTree"), platform::Json::parse("[12,13]"));
  EXPECT_EQ(Saved("unlockedCard").size(), 2u);
}

TEST_F(CardCollectionTest, ACardTakesAPictureThatExists) {
  std::filesystem::remove_all(assetDir / "Cards");
  std::filesystem::create_directories(assetDir / "Cards");
  // Only species 2 has files now, and its picture 6 is left out.
  for (int picture = 1; picture <= 9; ++picture)
    if (picture != 6) {
      ASSERT_FALSE(files.ReplaceFile(assetDir / ("Cards/cerasus0" + std::to_string(picture) + ".png"), "x"));
    }
  // The draw is random, so it is repeated. If all nine pictures were equally likely, thirty draws
  // would miss picture 6 only about 3 times in 100.
  for (int i = 0; i < 30; ++i) {
    const Card card = AddCard::AddOneCard(2);
    EXPECT_EQ(card.my_tree, Tree::cerasus);
    EXPECT_NE(card.card_index, 6);
  }
}

TEST(QuestionEntriesTest, ACardsEntriesAreItsQuestionsWithTheirRightPicture) {
  const TextRows rows{{"id", "prunus-leaf", "prunus-fruit", "acer-leaf"},
                      {"prunus3", "1", "2", ""},
                      {"acer1", "", "x", "2"},
                      {"prunus3", "", "", "1"}};
  // Both prunus3 rows count, read row by row and left to right. Blank cells give no entry, and
  // neither does the x in the acer1 row, as it is no picture number.
  EXPECT_EQ(QuestionEntries(&rows, "prunus3"),
            (std::vector<std::string>{"prunus-leaf;1", "prunus-fruit;2", "acer-leaf;1"}));
  EXPECT_EQ(QuestionEntries(&rows, "acer1"), (std::vector<std::string>{"acer-leaf;2"}));
  EXPECT_TRUE(QuestionEntries(&rows, "pinus1").empty());
  // One empty text stands for "no card or no table", while an empty list means that the table was
  // read and has no question for the card.
  EXPECT_EQ(QuestionEntries(&rows, ""), (std::vector<std::string>{""}));
  EXPECT_EQ(QuestionEntries(nullptr, "prunus3"), (std::vector<std::string>{""}));
  // A table of its header alone has rows, none of them the card's.
  const TextRows header{rows.front()};
  EXPECT_TRUE(QuestionEntries(&header, "prunus3").empty());
}

}  // namespace
}  // namespace knoll
