/*
 * Plays the question panel against the real card, object and seed controllers. GetQuestion opens
 * the panel on a card that has a question, and a choice then pays a seed or water and spends the
 * card. Removal goes through the card controller, so its short pause between two removals applies
 * here too.
 */
#include <gtest/gtest.h>

#include "collection/AddCard.h"
#include "collection/CardMaster.h"
#include "collection/QA.h"
#include "engine/ui/UiButton.h"
#include "engine/ui/UiImage.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "garden/SeedMaster.h"
#include "shell/LocalizasionState.h"
#include "tests/collection/CardsFixture.h"

namespace knoll {
namespace {

using test::CardsFixture;

class CardQuestionsTest : public CardsFixture {
 protected:
  CardQuestionsTest() {
    // One question, for the plum's first picture only, answered by its second picture.
    WriteAsset("cardsqa", "id,prunus-leaf\nprunus1,2\ncerasus1,\n");
    WriteAsset("qa", "id,cn,cnt,en,ja\nprunus-leaf,哪片？,哪片？,Which leaf?,どれ？\n");
    LocalizasionStatics().langue = Language::en;
    // Empty saved lists keep the controllers from treating this as a new game, so each test starts
    // with no cards and counts from zero.
    store->Save("all_my_cards", platform::Json::array());
    store->Save("all_my_seeds", std::map<Tree, int>{});
    Object& cards = world->Create("CardMaster");
    cards.Add<CardMaster>();
    cards.Add<AddCard>();
    world->Create("ObjectsMaster").Add<ObjectsMaster>();
    world->Create("SeedMaster").Add<SeedMaster>();
    Object& panel = world->Create("QA");
    qa = &panel.Add<QA>();
    for (auto* choice : {&qa->choice1, &qa->choice2}) {
      Object& node = world->Create("choice", &panel);
      node.Add<UiImage>();
      node.Add<UiButton>();
      *choice = node.Get<UiImage>();
    }
    Frames(2);
  }

  std::shared_ptr<Card> Own(Tree tree, int picture) {
    auto card = std::make_shared<Card>(tree, picture);
    // Puts the card straight into the lists, without the frames and the panel that AddNewCards
    // brings.
    CardStatics().all_my_cards.push_back(card);
    CardMaster::CheckSameCard({card});
    return card;
  }

  QA* qa = nullptr;
};

TEST_F(CardQuestionsTest, ACardWithoutAQuestionIsNeitherAskedNorSpent) {
  const auto cherry = Own(Tree::cerasus, 1);
  qa->GetQuestion(cherry);
  EXPECT_FALSE(qa->object().ActiveSelf());
  // Answering with no question open must pay nothing and leave the card in the list.
  qa->ChooseAnswer1();
  EXPECT_EQ(CardStatics().all_my_cards.size(), 1u);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 0);
}

TEST_F(CardQuestionsTest, ARightAnswerGivesASeedAWrongOneWaterAndEachSpendsItsCard) {
  const auto first = Own(Tree::prunus, 1);
  qa->GetQuestion(first);
  EXPECT_TRUE(qa->object().ActiveSelf());
  EXPECT_EQ(qa->real_answer, "prunus-leaf-2");
  qa->ChooseAnswer2();
  // This is the wrong picture, so had it counted, the water checked below would be 1.
  qa->ChooseAnswer1();  // a second answer to the same question is ignored
  EXPECT_EQ(SeedMaster::HowManySeed(Tree::prunus), 1);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 0);
  EXPECT_TRUE(CardStatics().all_my_cards.empty());
  // The spent card stays the observed one although it has left the list.
  EXPECT_EQ(QAStatics().beObservedCard, first);

  // A removal within a tenth of a second of the last is ignored, so without this wait the second
  // card would not be spent.
  Seconds(1);
  const auto second = Own(Tree::prunus, 1);
  qa->GetQuestion(second);
  qa->ChooseAnswer1();
  EXPECT_EQ(SeedMaster::HowManySeed(Tree::prunus), 1);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 1);
  EXPECT_TRUE(CardStatics().all_my_cards.empty());
  EXPECT_TRUE(Saved("all_my_cards").empty());
}

}  // namespace
}  // namespace knoll
