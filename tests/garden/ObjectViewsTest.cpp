/*
 * Runs the small garden views against a live ObjectsMaster and checks when they show or hide
 * themselves. Counts are put into the shared object state first, then changed through the master,
 * and the views react within the same call, without a further frame. The bottle of light differs:
 * it looks at the shared day flag now and then, so its test has to let frames and fading time
 * pass.
 */
#include <gtest/gtest.h>

#include "GardenFixture.h"
#include "engine/ui/UiImage.h"
#include "engine/ui/UiText.h"
#include "garden/GardenState.h"
#include "garden/LightInBottle.h"
#include "garden/ObjectsMaster.h"
#include "garden/ShowObjectNum.h"
#include "garden/WaterNone.h"
#include "shell/ImageAutoFade.h"
#include "sky/TimeOnHillState.h"

namespace knoll {
namespace {

class ObjectViewsTest : public test::GardenFixture {
 protected:
  ObjectsMaster& Master() {
    ObjectsMaster& master = world.Create("Garden").Add<ObjectsMaster>();
    // One frame lets the master start before a test spends or adds anything.
    Frames(1);
    return master;
  }
};

TEST_F(ObjectViewsTest, ACountHidesWithNothingHeldAndComesBackWhenSomethingIsAdded) {
  ObjectStatics().all_my_objects = {{Objects::Water, 1}};
  ObjectsMaster& master = Master();
  Object& row = world.Create("count-Water");
  UiText& label = world.Create("count", &row).Add<UiText>();
  row.Add<ShowObjectNum>(Objects::Water);
  Frames(1);
  EXPECT_TRUE(row.ActiveSelf());
  EXPECT_EQ(label.Text(), "1");

  // RemoveObject spends only the kind marked as being used, so the mark has to be set before the
  // call.
  ObjectStatics().beUsedObject = Objects::Water;
  master.RemoveObject(Objects::Water);
  EXPECT_FALSE(row.ActiveSelf());

  master.AddSomeObject(Objects::Water, 2);
  EXPECT_TRUE(row.ActiveSelf());
  EXPECT_EQ(label.Text(), "2");
}

TEST_F(ObjectViewsTest, TheLastWaterSpentHidesAControlThatOnlyOpeningShowsAgain) {
  // Sixty songs are held throughout to show that this control goes by water alone.
  ObjectStatics().all_my_objects = {{Objects::Water, 1}, {Objects::BirdSongs, 60}};
  ObjectsMaster& master = Master();
  Object& control = world.Create("object-Video");
  control.Add<WaterNone>();
  Frames(1);
  EXPECT_TRUE(control.ActiveSelf());
  ObjectStatics().beUsedObject = Objects::Water;
  master.RemoveObject(Objects::Water);
  EXPECT_FALSE(control.ActiveSelf());
  master.AddSomeObject(Objects::Water, 1);
  EXPECT_FALSE(control.ActiveSelf()) << "it never shows itself";
  // By now a water is held again, so opening the control from outside lasts.
  control.SetActive(true);
  EXPECT_TRUE(control.ActiveSelf());
}

TEST_F(ObjectViewsTest, AControlPaidWithSongsWaitsForFiftyAndComesBackByItself) {
  // The limit includes fifty itself: 40 + 5 = 45 keeps the control hidden, and the next 5 make 50
  // and show it.
  ObjectStatics().all_my_objects = {{Objects::BirdSongs, 40}};
  ObjectsMaster& master = Master();
  Object& control = world.Create("object-Video");
  auto& gate = control.Add<Water_ShowSong>();
  Frames(1);
  EXPECT_FALSE(control.ActiveSelf());
  EXPECT_FALSE(gate.enough);
  master.AddSomeObject(Objects::BirdSongs, 5);
  EXPECT_FALSE(control.ActiveSelf());
  master.AddSomeObject(Objects::BirdSongs, 5);
  EXPECT_TRUE(control.ActiveSelf());
  EXPECT_TRUE(gate.enough);
}

TEST(CountShown, OnlyTheDifferenceShowsAChangeAndKeepsAnUnchangedCountAsItWas) {
  struct Case {
    int num, lastNum;
    bool differenceOnly, shownNow, shown;
  };
  // A count of zero or less hides in either mode. Otherwise a plain count shows, while one in
  // difference mode shows when it changed (3 after 2) and, when it did not (3 after 3), stays as
  // it was, hidden or shown.
  const Case cases[] = {{0, 0, false, true, false}, {3, 3, false, false, true}, {3, 2, true, false, true},
                        {3, 3, true, false, false}, {3, 3, true, true, true},   {-1, 4, true, true, false}};
  for (const Case& c : cases)
    EXPECT_EQ(CountShown(c.num, c.lastNum, c.differenceOnly, c.shownNow), c.shown)
        << c.num << " after " << c.lastNum;
}

TEST_F(ObjectViewsTest, TheSunBottleShowsByDayAndClosesAtNightUntilTheNextDay) {
  // The day is set before the bottle exists, so its first look already finds daylight.
  TimeOnHillStatics().day = true;
  Object& bottle = world.Create("sunBottle");
  UiImage& image = bottle.Add<UiImage>();
  bottle.Add<ImageAutoFade>().dontDisactive = true;
  auto& light = bottle.Add<LightInBottle>(true);
  Seconds(2);
  EXPECT_TRUE(light.on);

  TimeOnHillStatics().day = false;
  // Changing the flag tells nobody. The light notices it only at its next check, so the frames
  // between two checks must pass first, and then the seconds the picture needs to fade.
  Frames(static_cast<int>(LightInBottle::kCheckFrames));
  Seconds(4);
  EXPECT_FALSE(light.on);
  EXPECT_LT(image.color.a, 0.01f);

  TimeOnHillStatics().day = true;
  Frames(static_cast<int>(LightInBottle::kCheckFrames));
  Seconds(4);
  EXPECT_TRUE(light.on);
  EXPECT_GT(image.color.a, 0.99f);
}

}  // namespace
}  // namespace knoll
