/*
 * Checks, through the saved collection and inventory, that a gift paid for brings exactly one card
 * in return, whether the return is raised as usual or the scene ends first. Each test starts both
 * with Hill, then adds the component under test and runs a frame before using it. Payment is read
 * through ObjectsMaster, the return from the saved cards. The last test checks that a destroyed
 * lottery box takes its lottery flag with it.
 */
#include <gtest/gtest.h>

#include "collection/CardMaster.h"
#include "collection/ChangeGiftWithMrf.h"
#include "collection/MuRongFuDialogWriter.h"
#include "collection/ShopBoxMove.h"
#include "garden/GardenState.h"
#include "garden/ObjectsMaster.h"
#include "server/GetDataFromServer.h"
#include "tests/collection/CardsFixture.h"

namespace knoll {
namespace {

using test::CardsFixture;

class MerchantGiftsTest : public CardsFixture {
 protected:
  /// A hill whose collection and inventory are running, on a day whose six species are known.
  void Hill(const std::map<Objects, int>& held) {
    // Both saves are written before the two components exist, so that each case begins from its
    // own state and not from the cards of the case before.
    store->Save("all_my_cards", platform::Json::array());
    store->Save("all_my_objects", held);
    world->Create("CardMaster").Add<CardMaster>();
    world->Create("ObjectsMaster").Add<ObjectsMaster>();
    ServerStatics().sixTreeSpecies = std::vector<int>{1, 2, 3, 4, 5, 6};
    Frames(2);
  }

  std::vector<int> SavedSpecies() {
    std::vector<int> species;
    for (const auto& card : Saved("all_my_cards")) species.push_back(card["my_tree"].get<int>());
    return species;
  }
};

TEST_F(MerchantGiftsTest, AGiftPaidForIsReturnedWhenTheSceneEndsBeforeHisThanksDo) {
  struct Case {
    const char* name;
    void (ChangeGiftWithMrf::*send)();
    std::map<Objects, int> held;
    Objects paid;
    // What one payment leaves: 10 Water less 8 is 2, and 3 FruitHeart less 1 is 2.
    int left;
  };
  const Case cases[] = {
      {"water", &ChangeGiftWithMrf::SendWater, {{Objects::Water, 10}}, Objects::Water, 2},
      // The tree that bore the fruit leaves before the return: a card of the day comes all the same.
      {"fruit heart", &ChangeGiftWithMrf::SendFruitHeart, {{Objects::FruitHeart, 3}}, Objects::FruitHeart, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NewRun();
    Trust();
    Hill(c.held);
    TreeStatics().fruitingTrees = {Tree::cerasus};
    Object& host = world->Create("Gifts");
    ChangeGiftWithMrf& gifts = host.Add<ChangeGiftWithMrf>();
    Frames(1);
    (gifts.*c.send)();
    EXPECT_EQ(ObjectsMaster::GetAmount(c.paid), c.left);
    EXPECT_TRUE(SavedSpecies().empty()) << "the return waits for his line";
    TreeStatics().fruitingTrees.clear();
    // Destruction takes effect at the end of a frame, so the card is looked for only after frames
    // have run.
    world->Destroy(host);
    Frames(2);
    const std::vector<int> species = SavedSpecies();
    ASSERT_EQ(species.size(), 1u);
    EXPECT_TRUE(species[0] >= 1 && species[0] <= 6) << species[0];
    EXPECT_FALSE(GiftStatics().gift_inResturn);
  }
}

TEST_F(MerchantGiftsTest, ASecondTapWhileAReturnIsDueTakesNothing) {
  Hill({{Objects::Water, 30}});
  Object& host = world->Create("Gifts");
  ChangeGiftWithMrf& gifts = host.Add<ChangeGiftWithMrf>();
  Frames(1);
  gifts.SendWater();
  gifts.SendWater();
  // One payment of 8 from 30 leaves 22; a second one would have left 14.
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 22);
  DialogWriterStatics().ReturnGift.Raise();
  Frames(6);
  EXPECT_EQ(SavedSpecies().size(), 1u);
  // The return was used up by the first raise, so this one must find nothing due.
  DialogWriterStatics().ReturnGift.Raise();
  Frames(6);
  EXPECT_EQ(SavedSpecies().size(), 1u) << "one gift, one return";
}

TEST_F(MerchantGiftsTest, ABoxThatGoesWithItsSceneFreesTheHourCards) {
  Object& box = world->Create("LotteryBox");
  box.Add<ShopBoxMove>();
  Frames(1);
  EXPECT_TRUE(ShopBoxStatics().lotteryTime);
  world->Destroy(box);
  Frames(1);
  EXPECT_FALSE(ShopBoxStatics().lotteryTime);
}

}  // namespace
}  // namespace knoll
