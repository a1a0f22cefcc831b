/*
 * Checks how held objects are counted, spent, saved and announced. The first test drives
 * AddWithCaps on a bare map. The others go through an ObjectsMaster in a world, whose counts live
 * in shared state and are written to the store under "all_my_objects". Spending depends on time as
 * well as on amounts, so those steps need a pause between taps.
 */
#include "garden/ObjectsMaster.h"

#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/ui/UiImage.h"
#include "garden/GardenState.h"

namespace knoll {
namespace {

// Hearts that reach 99 stay at 99, and the whole added amount is also given as songs: 50 + 60
// leaves 99 hearts and takes songs from 5 to 65, not up by the 11 above the cap. Exactly reaching
// 99 counts too, so 98 + 1 already gives a song.
TEST(ObjectCaps, OverflowingHeartsBecomeSongsAndFullKindsRefuse) {
  struct Case {
    const char* what;
    std::map<Objects, int> before;
    Objects kind;
    int n;
    std::map<Objects, int> after;
  };
  // The cap on star notes is looked at before adding, not after: 99 refuses one more, but 98 takes
  // five and ends at 103, and a kind not yet held takes 500 at once.
  const Case cases[] = {
      {"98 hearts and one",
       {{Objects::FruitHeart, 98}},
       Objects::FruitHeart,
       1,
       {{Objects::FruitHeart, 99}, {Objects::BirdSongs, 1}}},
      {"50 hearts and 60",
       {{Objects::FruitHeart, 50}, {Objects::BirdSongs, 5}},
       Objects::FruitHeart,
       60,
       {{Objects::FruitHeart, 99}, {Objects::BirdSongs, 65}}},
      {"songs full", {{Objects::BirdSongs, 9999}}, Objects::BirdSongs, 1, {{Objects::BirdSongs, 9999}}},
      {"99 star notes", {{Objects::StarNote, 99}}, Objects::StarNote, 1, {{Objects::StarNote, 99}}},
      {"98 star notes", {{Objects::StarNote, 98}}, Objects::StarNote, 5, {{Objects::StarNote, 103}}},
      {"a kind never held", {}, Objects::StarNote, 500, {{Objects::StarNote, 500}}},
      {"nothing added", {{Objects::Water, 2}}, Objects::Water, 0, {{Objects::Water, 2}}},
  };
  for (const Case& c : cases) {
    std::map<Objects, int> counts = c.before;
    AddWithCaps(counts, c.kind, c.n);
    EXPECT_EQ(counts, c.after) << c.what;
  }
}

class ObjectsMasterTest : public test::GardenFixture {
 protected:
  ObjectsMaster& Master() {
    Object& object = world.Create("Garden");
    ObjectsMaster& master = object.Add<ObjectsMaster>();
    Frames(1);
    return master;
  }
};

TEST_F(ObjectsMasterTest, SpendingIsOncePerTapAndNeverBelowZero) {
  ObjectStatics().all_my_objects = {{Objects::BirdSongs, 30}, {Objects::Water, 3}};
  ObjectsMaster& master = Master();
  // With no object marked as used, RemoveObject leaves the count alone.
  ObjectStatics().beUsedObject = Objects::none;
  master.RemoveObject(Objects::Water);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 3);

  ObjectStatics().beUsedObject = Objects::BirdSongs;
  // A single use of songs costs more than one; the 30 held do not cover it, and the count stops at
  // 0.
  master.RemoveObject(Objects::BirdSongs);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::BirdSongs), 0);
  // This goes through although songs were spent a moment ago and water is not the marked kind.
  // Only the repeat that follows is dropped.
  master.RemoveSomeObject(Objects::Water, 1);
  master.RemoveSomeObject(Objects::Water, 1);  // the same tap
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 2);
  // Lets the tap end, so that the next removal counts as a new one.
  Seconds(0.2);
  master.RemoveSomeObject(Objects::Water, 5);
  EXPECT_EQ(ObjectsMaster::GetAmount(Objects::Water), 0);
  // A kind that was never held is not enough even when 0 is asked for.
  EXPECT_FALSE(ObjectsMaster::EnoughObject(Objects::StarLight, 0));
}

TEST_F(ObjectsMasterTest, CountsAreSavedAndTheChangeIsTold) {
  ObjectsMaster& master = Master();
  int told = 0;
  Subscription heard = ObjectStatics().ObjectsChange.Subscribe([&] { ++told; });
  master.AddSomeObject(Objects::FruitHeart, 98);
  master.AddObject(Objects::FruitHeart);
  // One notice comes per call, even though the second call changes both hearts and songs.
  EXPECT_EQ(told, 2);
  const auto saved = store.Load<std::map<Objects, int>>("all_my_objects");
  EXPECT_EQ(saved.at(Objects::FruitHeart), 99);
  EXPECT_EQ(saved.at(Objects::BirdSongs), 1);
}

TEST_F(ObjectsMasterTest, AGainedLightShowsItsBottleForAMoment) {
  ObjectsMaster& master = Master();
  Object& tip = world.Create("gotLight");
  tip.Add<UiImage>();
  // Hidden beforehand, so that seeing it active later can only come from the gained light.
  tip.SetActive(false);
  master.gotLightBottle_tip = &tip;
  master.AddObject(Objects::Water);
  EXPECT_FALSE(tip.ActiveSelf()) << "water is no light";
  master.AddObject(Objects::StarLight);
  EXPECT_TRUE(tip.ActiveSelf());
}

TEST_F(ObjectsMasterTest, CountsThatDidNotLoadAreNeverWrittenOver) {
  // A list of numbers cannot be read as a map of counts, so loading fails. The add below would
  // normally save, and the untouched value shows that saving is held back.
  store.Put("all_my_objects", platform::Json::array({1, 2}), platform::SaveStore::kMainDocument);
  ObjectsMaster& master = Master();
  master.AddSomeObject(Objects::Water, 1);
  EXPECT_EQ(store.Get("all_my_objects", platform::SaveStore::kMainDocument), platform::Json::array({1, 2}));
}

}  // namespace
}  // namespace knoll
