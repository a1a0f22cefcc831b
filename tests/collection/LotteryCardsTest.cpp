#include <gtest/gtest.h>

#include "collection/CardFlip.h"
#include "collection/ChooseCard.h"
#include "engine/Object.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/Tree.h"
#include "server/GetDataFromServer.h"
#include "shell/LocalizasionState.h"
#include "tests/collection/CardsFixture.h"

namespace knoll::test {
namespace {

/// Two face-down cards of the lottery box, with the day's six species known and two picks allowed.
class LotteryCardsTest : public CardsFixture {
 protected:
  LotteryCardsTest() {
    ServerStatics().sixTreeSpecies = std::vector<int>{1, 2, 3, 4, 5, 6};
    LocalizasionStatics().langue = Language::en;
    WriteAsset("menu",
               "id,cn,cnt,en,ja\nprunus,李,李,Plum,a\ncerasus,樱,櫻,Cherry,b\namygdalus,桃,桃,Peach,c\n"
               "armeniacaV,杏,杏,Apricot,d\narmeniacaM,梅,梅,Mei,e\nmalus,苹果,蘋果,Apple,f\n");
    for (int i = 0; i < 2; ++i) {
      Object& card = world->Create("box-card" + std::to_string(i + 1));
      UiImage& back = card.Add<UiImage>(Color::Hex(0xe8b4a8));
      ChooseCard& choose = card.Add<ChooseCard>();
      choose.myIndex = i;
      CardFlip& flip = card.Add<CardFlip>();
      flip.face = &back;
      flip.name = &world->Create("name", &card).Add<UiText>();
      flip.name->object().SetActive(false);
      cards[i] = &choose;
      flips[i] = &flip;
    }
    Frames(1);
    ChooseCard::SetMax(2);
  }
  ChooseCard* cards[2] = {};
  CardFlip* flips[2] = {};
};

TEST_F(LotteryCardsTest, APickedCardTurnsOverToTheCardWonAndTapsBeyondThePicksTurnNothing) {
  EXPECT_EQ(flips[0]->shownPicture, "");
  cards[0]->ChooseMe();
  Frames(2);
  // Half-way through the turn the card stands on its edge.
  EXPECT_LT(flips[0]->object().LocalScale().x, 1.0f);
  Seconds(0.5);
  ASSERT_EQ(Cards().newCards.size(), 1u);
  const std::string first = Cards().newCards.back()->my_image_path;
  EXPECT_EQ(flips[0]->shownPicture, first);
  EXPECT_EQ(flips[0]->object().LocalScale().x, 1.0f);
  EXPECT_TRUE(flips[0]->name->object().ActiveSelf());
  const char* names[] = {"", "Plum", "Cherry", "Peach", "Apricot", "Mei", "Apple"};
  EXPECT_EQ(flips[0]->name->Text(), names[static_cast<int>(Cards().newCards.back()->my_tree)]);
  EXPECT_EQ(flips[0]->face->color, Color::White());
  EXPECT_EQ(flips[1]->shownPicture, "");

  // The same card picked again shows the second card won, of the same tree.
  cards[0]->ChooseMe();
  Seconds(0.5);
  ASSERT_EQ(Cards().newCards.size(), 2u);
  EXPECT_EQ(Cards().newCards[0]->my_tree, Cards().newCards[1]->my_tree);
  EXPECT_EQ(flips[0]->shownPicture, Cards().newCards.back()->my_image_path);

  // No pick is left: the other card stays face down.
  cards[1]->ChooseMe();
  Seconds(0.5);
  EXPECT_EQ(Cards().newCards.size(), 2u);
  EXPECT_EQ(flips[1]->shownPicture, "");
  EXPECT_EQ(flips[1]->object().LocalScale().x, 1.0f);
}

}  // namespace
}  // namespace knoll::test
